#pragma once
// Inside the mascot header only: the line makers it owns, on the shared services.
#include "dashboard/DashboardHeader.h"
#include "mascot/MascotChat.h"
#include "mascot/Shush.h"
#include "talk/WelcomeBack.h"

struct DashboardHeader::Parts {
    Shush shush;
    WelcomeBack welcome;
    MascotChat chat;
};
