#pragma once

#include <QPointer>
#include <QWidget>

#include <array>

enum class ReferenceForm;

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

    void openForm2();
    void openForm3();
    void openForm4();

    // The open window of that kind, or nullptr when it is closed.
    QWidget *window(ReferenceForm form) const;

private:
    void open(ReferenceForm form);

    std::array<QPointer<QWidget>, 3> windows;
};
