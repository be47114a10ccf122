#pragma once
// The header's live mascot under its lamp, on the model rig and fakes of its window and of the
// desktop's motion setting.
#include "support/ModelRig.h"

#include "app/ModelParts.h"
#include "mascot/MascotActBus.h"
#include "mascot/MascotLayerView.h"
#include "mascot/MascotView.h"
#include "mascot/SeenActs.h"
#include "platform/fake/FakeMotion.h"
#include "platform/fake/FakeWindowState.h"

struct LiveMascotRig {
    explicit LiveMascotRig(platform::Defaults& defaults) : seen{defaults} {}

    MascotView* make(QWidget* parent, ModelRig& rig, const ModelParts& parts, const Theme& theme,
                     MascotActBus* acts = nullptr)
    {
        auto* view = new MascotView(
            MascotHost::Services{.clock = rig.clock, .random = rig.random, .window = window, .motion = motion,
                                 .inventory = rig.inventory, .theme = theme,
                                 .brain = {.random = rig.random, .defaults = rig.defaults, .inventory = rig.inventory,
                                           .seen = seen}},
            MascotView::Sources{.state = [&parts](const QDateTime& at) { return parts.mascot.at(at, 0); },
                                .describe = [](const MascotState&) { return QStringLiteral("calm"); },
                                .defaults = rig.defaults, .inventory = rig.inventory, .clock = rig.clock,
                                .brightness = [] { return std::optional(0.6); }},
            88, true, parent);
        if (acts)
            view->layerView().host().listen(*acts);
        return view;
    }

    platform::fake::FakeWindowState window;
    platform::fake::FakeMotion motion;
    SeenActs seen;
};
