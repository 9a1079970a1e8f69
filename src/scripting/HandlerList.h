#pragma once

#include "scripting/Binding.h"

#include <functional>

namespace script {

/// The functions that scripts have registered for one kind of event: an array in the registry.
class HandlerList {
public:
    constexpr explicit HandlerList(const char* registryKey) : key(registryKey) {}

    // These take the value at that place of the stack, and ignore anything but a function.
    void Add(lua_State* L, int index) const;
    /// However often it was added.
    void Remove(lua_State* L, int index) const;

    /// Calls the handlers in order, until one gives false; then the answer is false. Those that are
    /// added meanwhile wait for the next event, and those that are removed are not called.
    template <typename... Arguments>
    bool Offer(const Arguments&... arguments) const {
        return Dispatch(1, [&](lua_State* L) { return Push(L, arguments...); });
    }
    /// The same without arguments, and whatever they give.
    void RunAll() const {
        Dispatch(0, [](lua_State*) { return 0; });
    }

private:
    bool Dispatch(int results, const std::function<int(lua_State*)>& pushArguments) const;
    void PushArray(lua_State* L) const;
    void PushCopy(lua_State* L) const;
    bool Contains(lua_State* L, int index) const;

    const char* key;
};

inline constexpr HandlerList StepHandlers{"stepfunctions"};
inline constexpr HandlerList KeyHandlers{"keyfunctions"};
inline constexpr HandlerList MouseHandlers{"mousefunctions"};

} // namespace script
