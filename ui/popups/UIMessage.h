#pragma once
// A popup with no content of its own: it shows and hides like any popup.
#include "ui/UIPopup.h"

class UIMessage : public UIPopup {};
