#include "screens/ai/vendor_presentation.h"

namespace trelmane::screens {

const VendorPresentation &present(models::AIProvider provider)
{
  // Phosphor glyphs: sparkle, open-ai-logo, google-logo, lightning.
  static const VendorPresentation claude{QStringLiteral("Claude"), QStringLiteral("aiConfig.claudeDesc"),
                                         QColor::fromRgba(0xFFD4A574), 0xe6a2, QStringLiteral("sk-ant-...")};
  static const VendorPresentation openai{QStringLiteral("GPT"), QStringLiteral("aiConfig.openaiDesc"),
                                         QColor::fromRgba(0xFF10A37F), 0xe7d2, QStringLiteral("sk-proj-...")};
  static const VendorPresentation gemini{QStringLiteral("Gemini"), QStringLiteral("aiConfig.geminiDesc"),
                                         QColor::fromRgba(0xFF4285F4), 0xe292, QStringLiteral("AIza...")};
  static const VendorPresentation other{QStringLiteral("Other"), QStringLiteral("aiConfig.localDesc"),
                                        QColor::fromRgba(0xFFFF6B35), 0xe2de, QStringLiteral("xai-...")};
  switch (provider) {
  case models::AIProvider::claude: return claude;
  case models::AIProvider::openai: return openai;
  case models::AIProvider::gemini: return gemini;
  case models::AIProvider::other: return other;
  }
  return claude;
}

} // namespace trelmane::screens
