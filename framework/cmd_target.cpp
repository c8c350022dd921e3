/*
 * Dispatches commands, command updates, control notifications and window messages by searching the
 * chain of message maps, derived class first, for the first entry of the right kind. CCmdUI sets a
 * menu item's state by its position.
 */
#include "framework/cmd_target.h"

void CCmdUI::Enable(BOOL enable)
{
    ::EnableMenuItem(menu_, index_, MF_BYPOSITION | (enable ? MF_ENABLED : MF_GRAYED));
}

void CCmdUI::SetCheck(int check)
{
    ::CheckMenuItem(menu_, index_, MF_BYPOSITION | (check ? MF_CHECKED : MF_UNCHECKED));
}

const MessageMap* CCmdTarget::GetMessageMap() const
{
    // The base map has no entries and no base, so every chain ends here.
    static const MessageMap kMap(nullptr);
    return &kMap;
}

namespace {

template <class Match>
const MessageMapEntry* FindEntry(const MessageMap* map, Match match)
{
    // Derived maps are searched before their bases, and each table in its own order, so the first
    // matching entry wins.
    for (; map != nullptr; map = map->base) {
        for (size_t i = 0; i < map->count; ++i) {
            if (match(map->entries[i])) return &map->entries[i];
        }
    }
    return nullptr;
}

}  // namespace

bool CCmdTarget::OnCmdMsg(UINT id, UINT code, CCmdUI* ui)
{
    if (ui != nullptr) {
        const MessageMapEntry* entry = FindEntry(GetMessageMap(), [id](const MessageMapEntry& e) {
            return e.kind == MapEntryKind::CommandUI && e.id == id;
        });
        if (entry == nullptr) return false;
        (this->*entry->onCommandUI)(ui);
        return true;
    }
    const MessageMapEntry* entry = FindEntry(GetMessageMap(), [id, code](const MessageMapEntry& e) {
        // The code must match as well, so a MapCommand entry (code 0) and a MapNotify entry for
        // the same id answer different notifications.
        return e.kind == MapEntryKind::Command && e.id == id && e.code == code;
    });
    if (entry == nullptr) return false;
    (this->*entry->onCommand)();
    return true;
}

bool CCmdTarget::OnNotifyMsg(NMHDR* header, LRESULT* result)
{
    const MessageMapEntry* entry = FindEntry(GetMessageMap(), [header](const MessageMapEntry& e) {
        return e.kind == MapEntryKind::ControlNotify && e.id == header->idFrom &&
               e.code == header->code;
    });
    if (entry == nullptr) return false;
    (this->*entry->onControlNotify)(header, result);
    return true;
}

const MessageMapEntry* CCmdTarget::FindMessageEntry(UINT message) const
{
    return FindEntry(GetMessageMap(), [message](const MessageMapEntry& e) {
        return e.kind == MapEntryKind::Message && e.message == message;
    });
}
