#pragma once

#include "scripting/Reference.h"

namespace script {

/// What a script makes by calling a class. It belongs to the `ScriptContext` and outlives the
/// interpreter, so neither the garbage collector nor a finaliser can take it from under an event.
/// The script's userdata holds nothing: the object is found by that userdata's address.
class ScriptObject {
public:
    virtual ~ScriptObject() = default;

    Reference selfRef; ///< the userdata
};

} // namespace script
