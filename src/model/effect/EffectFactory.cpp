#include "model/effect/EffectFactory.h"

#include <atomic>

#include "model/effect/SimpleTransforms.h"

namespace {

std::atomic<EffectMaker> g_Maker{nullptr};

}  // namespace

void SetEffectMaker(EffectMaker maker)
{
    g_Maker.store(maker);
}

CEffect* CreateEffectForTag(std::string_view tag)
{
    if (CEffect* effect = CreateBuiltInEffect(tag))
        return effect;
    const EffectMaker maker = g_Maker.load();
    return maker ? maker(tag) : nullptr;
}
