#pragma once
#include "platform/Pasteboard.h"

namespace platform::native {

// The application's QClipboard (the CLIPBOARD selection, not the primary one).
class ClipboardPasteboard final : public Pasteboard {
public:
    void clear() override;
    void setText(const QString& text) override;
};

} // namespace platform::native
