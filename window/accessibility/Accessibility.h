// The accessible interfaces this program gives its own controls, in place of the toolkit's.
#pragma once

struct QMetaObject;

namespace Accessibility {

// The program's own widget classes that the factory describes, handed in by whoever starts the
// program: the factory knows widget classes, not the window that uses them.
struct OwnWidgets
{
    const QMetaObject* window;    // a window to a screen reader
    const QMetaObject* guide;     // a window of its own too, named by its title
    const QMetaObject* wheelMark; // shown whenever the picture under it is (AccessibleWheelMark)
};

// Installs them, once, for every control asked about after the call.
void Install(const OwnWidgets& own);

} // namespace Accessibility
