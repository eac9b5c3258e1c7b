#pragma once

#include <QPointer>
#include <QWidget>

#include <array>

// The three reference windows, by the names they carry.
enum class ReferenceForm { Form2, Form3, Form4 };

// The three help windows opened from the main window. Each is created when
// it is not open and shown without an owner; a closed window is destroyed,
// so the next opening starts afresh at its designed place and size.
class ReferenceWindows
{
public:
    ReferenceWindows() = default;
    ~ReferenceWindows();
    ReferenceWindows(const ReferenceWindows &) = delete;
    ReferenceWindows &operator=(const ReferenceWindows &) = delete;

    // Opens the window of that kind, or brings the open one back in front.
    void open(ReferenceForm form);

    // The open window of that kind, or nullptr when it is closed.
    QWidget *window(ReferenceForm form) const;

private:
    std::array<QPointer<QWidget>, 3> windows;
};
