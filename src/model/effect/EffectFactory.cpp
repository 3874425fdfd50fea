/*
 * Lets the model reach code in a higher area through installed function pointers: a setter stores
 * one, and the matching call forwards to whichever is held at that moment. With nothing installed,
 * those calls answer null or false. It also keeps a stack of scopes that filters repeated error
 * texts.
 */
#include "model/effect/EffectFactory.h"

#include <atomic>

#include "model/effect/SimpleTransforms.h"
#include "model/gradient/GradientBand.h"

namespace {

std::atomic<EffectMaker> g_Maker{nullptr};
std::atomic<TextillateWriter> g_TextillateWriter{nullptr};
std::atomic<Html5ScriptWriter> g_Html5ScriptWriter{nullptr};
std::atomic<Html5ScriptWriter> g_Html5TransitionWriter{nullptr};
std::atomic<ClipsToPictureTest> g_ClipsToPicture{nullptr};
std::atomic<LibrarySetMaker> g_LibrarySetMaker{nullptr};

}  // namespace

void SetEffectMaker(EffectMaker maker)
{
    g_Maker.store(maker);
}

CEffect* CreateEffectForTag(std::string_view tag)
{
    // Built-in kinds come first, so an installed maker cannot replace one of them.
    if (CEffect* effect = CreateBuiltInEffect(tag))
        return effect;
    // Loaded once into a local, so the pointer tested is the one called, even if another thread
    // swaps it in between.
    const EffectMaker maker = g_Maker.load();
    return maker ? maker(tag) : nullptr;
}

void SetLibrarySetMaker(LibrarySetMaker maker)
{
    g_LibrarySetMaker.store(maker);
}

CEffect* CreateLibrarySet(std::string_view tag, const std::string& path)
{
    const LibrarySetMaker maker = g_LibrarySetMaker.load();
    return maker ? maker(tag, path) : nullptr;
}

void SetTextillateWriter(TextillateWriter writer)
{
    g_TextillateWriter.store(writer);
}

bool WriteTextillateOutput(const CEffect& effect, const std::string& className, TextillateOutput& out)
{
    const TextillateWriter writer = g_TextillateWriter.load();
    return writer && writer(effect, className, out);
}

void SetHtml5ScriptWriter(Html5ScriptWriter writer)
{
    g_Html5ScriptWriter.store(writer);
}

bool WriteHtml5Script(const CEffect& effect, const std::string& instance, std::string& out)
{
    const Html5ScriptWriter writer = g_Html5ScriptWriter.load();
    return writer && writer(effect, instance, out);
}

void SetHtml5TransitionWriter(Html5ScriptWriter writer)
{
    g_Html5TransitionWriter.store(writer);
}

bool WriteHtml5TransitionBody(const CEffect& transition, const std::string& instance, std::string& out)
{
    const Html5ScriptWriter writer = g_Html5TransitionWriter.load();
    return writer && writer(transition, instance, out);
}

void SetClipsToPictureTest(ClipsToPictureTest test)
{
    g_ClipsToPicture.store(test);
}

bool ClipsToPicture(const CEffect& effect)
{
    const ClipsToPictureTest test = g_ClipsToPicture.load();
    return test && test(effect);
}

// Base answer: the band is refused, and as the parameter owns it, it is destroyed.
bool CEffect::AddBand(std::unique_ptr<CFilterGradientBand> /*band*/)
{
    return false;
}

namespace {
DefinitionErrorsTold* g_Told = nullptr;
}  // namespace

// Scopes nest: the newest becomes current and its destructor restores the outer one, so they must
// end in reverse order.
DefinitionErrorsTold::DefinitionErrorsTold() : m_Outer(g_Told) { g_Told = this; }

DefinitionErrorsTold::~DefinitionErrorsTold() { g_Told = m_Outer; }

bool DefinitionErrorsTold::FirstTelling(const std::string& text)
{
    if (!g_Told)
        return true;
    // Only the innermost scope's list is searched, so a nested scope tells a text again.
    for (const std::string& told : g_Told->m_Told)
        if (told == text)
            return false;
    g_Told->m_Told.push_back(text);
    return true;
}
