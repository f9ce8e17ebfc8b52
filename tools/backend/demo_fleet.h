// A realistic fleet for demos and the screens' pictures: one claw in each status the
// application tells apart, across several providers, one of them half-way through provisioning
// and one whose provisioning failed, each with its log.
#pragma once

#include <QString>

namespace trelmane::tools {

struct UserState;

// Gives the user the fleet (in place of whatever claws the user had). Its claws' gateway token
// is `gatewayToken`, or a random one each when that is empty.
void seedDemoFleet(UserState &state, const QString &gatewayToken = {});

} // namespace trelmane::tools
