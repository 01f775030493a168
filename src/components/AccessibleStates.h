#pragma once

// What the accessibility tree says about a Qt Quick item, and what a screen
// reader can do with it. Qt Quick before 6.5 reports a disabled item (or one
// inside a disabled item) as enabled and focusable, does nothing when a
// screen reader presses a button, reads a wheel as a plain container and a
// pressable label as plain text; install() puts that right for the whole
// app. On a Qt that does it already, install() does nothing.
namespace AccessibleStates {

// Safe to call more than once; takes effect for items whose accessible
// interface is made afterwards.
void install();

} // namespace AccessibleStates
