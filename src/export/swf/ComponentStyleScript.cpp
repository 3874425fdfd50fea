#include "export/swf/ComponentStyleScript.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/component/ShapeComponent.h"
#include "platform/Folders.h"

bool BuildStyleScript(const CZevMovie& movie, std::string& script, int keyIndex)
{
    const int count = movie.GetKeyFrameCount();
    if (count == 0)
        return false;
    const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(std::clamp(keyIndex, 0, count - 1));
    if (!frame)
        return false;
    bool added = false;
    const CTypedPtrArray<ShapeByFrame>& records = frame->Shapes();
    for (int i = 0; i < records.GetSize(); ++i) {
        const ShapeByFrame* record = records.GetAt(i);
        // Only components answer IsComponent; the cast is the costly part
        // for every other kind.
        const CShapeParent* definition = record ? record->GetShape() : nullptr;
        const auto* component =
            definition && definition->IsComponent() ? dynamic_cast<const CShapeComponent*>(definition) : nullptr;
        if (!component)
            continue;
        const std::size_t before = script.size();
        component->GetStyleScript(script);
        added = added || script.size() != before;
    }
    return added;
}

bool BuildConversionScript(const CZevMovie& movie, std::string& script, int keyIndex)
{
    const int count = movie.GetKeyFrameCount();
    if (count == 0 || keyIndex < 0 || keyIndex >= count)
        return false;
    const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(keyIndex);
    if (!frame)
        return false;
    int appended = 0;
    // Asked for every key frame: the frame's own list, not a copy.
    const CTypedPtrArray<ShapeByFrame>& records = frame->Shapes();
    for (int i = 0; i < records.GetSize(); ++i)
        if (ShapeByFrame* record = records.GetAt(i))
            record->AppendConversionScript(script, keyIndex, appended);
    return appended != 0;
}

std::string PlainComponentClasses()
{
    std::ifstream in(platform::ProgramFolder() / "Bin" / "vcomponents.as", std::ios::binary);
    return in ? std::string(std::istreambuf_iterator<char>(in), {}) : std::string();
}
