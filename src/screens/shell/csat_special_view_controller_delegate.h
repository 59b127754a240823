#pragma once

#include <QtPlugin>

// The screen under a feature's satisfaction prompt. The router hands a screen that adopts it
// (Q_INTERFACES) to the prompt as its delegate; the prompt calls it once when it closes, with
// whether a rating was sent.
class CSATSpecialViewControllerDelegate {
public:
    virtual ~CSATSpecialViewControllerDelegate() = default;
    virtual void closeCSATScreen(bool isSent) = 0;
};

Q_DECLARE_INTERFACE(CSATSpecialViewControllerDelegate, "CSATSpecialViewControllerDelegate")
