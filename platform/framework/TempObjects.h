// Temporary framework objects for handles that no object owns (FromHandle of a foreign
// window, DC, GDI object or menu). They live until the next idle time; their destructors never
// free the handle.
#pragma once

#include "platform/framework/Wnd.h"
#include <memory>
#include <type_traits>
#include <utility>
#include <unordered_map>

template <class T, auto pHandle>
class CTempObjects {
    using H = std::remove_reference_t<decltype(std::declval<T&>().*pHandle)>;

public:
    static T* Get(H h) {
        auto& objects = Objects();
        if (objects.empty()) Register();
        auto& slot = objects[h];
        if (!slot) {
            slot = std::make_unique<T>();
            (*slot).*pHandle = h;
        }
        return slot.get();
    }

private:
    static std::unordered_map<H, std::unique_ptr<T>>& Objects() {
        thread_local std::unordered_map<H, std::unique_ptr<T>> s_objects;
        return s_objects;
    }
    static void Register() {
        thread_local bool s_registered = false;
        if (!s_registered) AfxAddTempObjectCleaner(&Clear);
        s_registered = true;
    }
    static void Clear() {
        for (auto& entry : Objects()) (*entry.second).*pHandle = nullptr;
        Objects().clear();
    }
};
