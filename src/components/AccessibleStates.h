#pragma once

// What the accessibility tree says about a Qt Quick item's state. Qt Quick
// before 6.5 reports a disabled item (or one inside a disabled item) as
// enabled and focusable, so a screen reader offers a button that does
// nothing; install() puts that right for the whole app. On a Qt that reports
// it already, install() does nothing.
namespace AccessibleStates {

// Safe to call more than once; takes effect for items whose accessible
// interface is made afterwards.
void install();

} // namespace AccessibleStates
