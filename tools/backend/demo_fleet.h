// A realistic fleet for demos and the screens' pictures: one claw in each status the
// application tells apart, across several providers, one of them half-way through provisioning
// and one whose provisioning failed, each with its log.
#pragma once

namespace trelmane::tools {

struct UserState;

// Gives the user the fleet (in place of whatever claws the user had).
void seedDemoFleet(UserState &state);

} // namespace trelmane::tools
