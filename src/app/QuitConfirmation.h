#pragma once

class QWidget;
class Store;

namespace QuitConfirmation {

// Asks before quitting while entries run. On "Quit" every run is stopped, every running entry
// paused and the list saved; the answer is whether the application may end now.
bool confirm(Store &store, QWidget *parent);

} // namespace QuitConfirmation
