#pragma once

class QWidget;

// Shows the window and waits until it is the active one, so focus and key
// events reach it.
bool activate(QWidget *w);
