// Message maps: static tables that bind command ids, control notifications (WM_COMMAND codes
// and WM_NOTIFY headers), command-update requests and window messages to member functions. Each class with handlers overrides
// GetMessageMap and chains to its base class's map, so a derived class sees every binding of
// its bases and may override them by binding the same id first.
#pragma once
#include <windows.h>

#include <cstddef>

class CCmdTarget;
class CCmdUI;

using CommandHandler = void (CCmdTarget::*)();
using CommandUIHandler = void (CCmdTarget::*)(CCmdUI*);
using MessageHandler = LRESULT (CCmdTarget::*)(WPARAM, LPARAM);
// A WM_NOTIFY handler: the control's header, and the result the control gets back.
using ControlNotifyHandler = void (CCmdTarget::*)(NMHDR*, LRESULT*);

enum class MapEntryKind { Command, CommandUI, Message, ControlNotify };

struct MessageMapEntry {
    MapEntryKind kind;
    UINT message;  // the window message for Message entries
    UINT code;     // the notification code: 0 for menus, BN_CLICKED, EN_CHANGE, TCN_SELCHANGE...
    UINT id;       // the command or control id
    CommandHandler onCommand;
    CommandUIHandler onCommandUI;
    MessageHandler onMessage;
    ControlNotifyHandler onControlNotify;
};

struct MessageMap {
    template <size_t N>
    MessageMap(const MessageMap* baseMap, const MessageMapEntry (&table)[N])
        : base(baseMap), entries(table), count(N)
    {
    }
    MessageMap(const MessageMap* baseMap) : base(baseMap) {}

    const MessageMap* base = nullptr;
    const MessageMapEntry* entries = nullptr;
    size_t count = 0;
};

// Entry makers; the handler's class must derive from CCmdTarget.
template <class T> MessageMapEntry MapCommand(UINT id, void (T::*handler)())
{
    return {MapEntryKind::Command, WM_COMMAND, 0, id, static_cast<CommandHandler>(handler),
            nullptr, nullptr, nullptr};
}
template <class T> MessageMapEntry MapNotify(UINT id, UINT code, void (T::*handler)())
{
    return {MapEntryKind::Command, WM_COMMAND, code, id, static_cast<CommandHandler>(handler),
            nullptr, nullptr, nullptr};
}
template <class T> MessageMapEntry MapCommandUI(UINT id, void (T::*handler)(CCmdUI*))
{
    return {MapEntryKind::CommandUI, WM_COMMAND, 0, id, nullptr,
            static_cast<CommandUIHandler>(handler), nullptr, nullptr};
}
template <class T> MessageMapEntry MapMessage(UINT message, LRESULT (T::*handler)(WPARAM, LPARAM))
{
    return {MapEntryKind::Message, message, 0, 0, nullptr, nullptr,
            static_cast<MessageHandler>(handler), nullptr};
}
// WM_NOTIFY from control `id` with notification `code` (TCN_SELCHANGE, UDN_DELTAPOS...).
template <class T>
MessageMapEntry MapControlNotify(UINT id, UINT code, void (T::*handler)(NMHDR*, LRESULT*))
{
    return {MapEntryKind::ControlNotify, WM_NOTIFY, code, id, nullptr, nullptr, nullptr,
            static_cast<ControlNotifyHandler>(handler)};
}

// The state of one menu item while its command-update handler runs.
class CCmdUI {
public:
    CCmdUI(HMENU menu, UINT index, UINT id) : m_nID(id), menu_(menu), index_(index) {}

    void Enable(BOOL enable = TRUE);
    void SetCheck(int check = 1);

    const UINT m_nID;

private:
    HMENU menu_;
    UINT index_;
};

class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;

    virtual const MessageMap* GetMessageMap() const;

    // Runs the handler bound to command `id` with notification `code`; with `ui` set, runs
    // the command-update handler instead. False when nothing is bound.
    bool OnCmdMsg(UINT id, UINT code, CCmdUI* ui);
    // Runs the WM_NOTIFY handler bound to control `id` and `code`; false when nothing is bound.
    bool OnNotifyMsg(NMHDR* header, LRESULT* result);

protected:
    // The first Message entry for `message` along the chain of maps, or null.
    const MessageMapEntry* FindMessageEntry(UINT message) const;
};
