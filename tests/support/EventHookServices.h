#pragma once
// Scripted services that also run a hook whenever a loop lets events through: a test
// presses Stop, closes the window or fails there, as a user or a failing call would. A
// second hook sees each message as it comes up (what a window shows or takes then).

#include <functional>

#include "common/ScriptedUiServices.h"

class EventHookServices : public ScriptedUiServices {
public:
    void processEvents() override {
        ScriptedUiServices::processEvents();
        if (onEvents) onEvents();
    }
    using ScriptedUiServices::message;
    MsgResult message(const MessageRequest& request) override {
        if (onMessage) onMessage(request);
        return ScriptedUiServices::message(request);
    }
    std::function<void()> onEvents;
    std::function<void(const MessageRequest&)> onMessage;
};
