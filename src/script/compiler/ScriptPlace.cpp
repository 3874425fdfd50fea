/*
 * Keeps a per-thread stack of script places, linked through the scoped objects themselves, which
 * must therefore end in reverse order of creation.
 */
#include "script/compiler/ScriptPlace.h"

namespace {
thread_local const ScopedScriptPlace* t_Innermost = nullptr;
}  // namespace

ScopedScriptPlace::ScopedScriptPlace(ScriptPlace place) : m_Place(std::move(place)), m_pOuter(t_Innermost) {
    t_Innermost = this;
}

ScopedScriptPlace::~ScopedScriptPlace() { t_Innermost = m_pOuter; }

const ScriptPlace* ScopedScriptPlace::Current() { return t_Innermost ? &t_Innermost->m_Place : nullptr; }
