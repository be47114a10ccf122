#pragma once
// The user's live mascots for the screens' stages, on the fakes of MascotFakes.
#include "mascot/LampStage.h"
#include "mascot/MascotOnStage.h"
#include "mascot/StageMascots.h"
#include "support/MascotFakes.h"

namespace testsupport {

struct StageFakes final : StageMascots {
    explicit StageFakes(MascotFakes& fakes) : fakes(fakes) {}
    MascotOnStage* onStage(QWidget* parent) override { return new MascotOnStage(fakes.services(), parent); }
    LampStage* underLamp(qreal size, QWidget* parent) override { return new LampStage(fakes.services(), size, parent); }
    MascotFakes& fakes;
};

} // namespace testsupport
