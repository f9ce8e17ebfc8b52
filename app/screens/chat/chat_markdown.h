// What a reply's Markdown looks like on screen: the inline-image placeholders go (the images
// show above the text), and a single line break inside a paragraph stays a line break instead of
// being joined into a space.
#pragma once

#include <QString>
#include <QUrl>

namespace trelmane::screens::chat {

// Removes each inline-image placeholder with the line breaks around it.
QString cleanMarkdown(const QString &content);
// cleanMarkdown(), then every line break inside a paragraph made a hard break; fenced code
// blocks are left as they are.
QString displayMarkdown(const QString &content);
// Replies are untrusted text: only web addresses are opened.
bool isOpenableLink(const QUrl &url);

} // namespace trelmane::screens::chat
