#include "model/movie/ZevMovie.h"
#include "model/shape/component/ShapeComponent.h"

bool CZevMovie::HasAS3MotionScript() const
{
    for (int i = 0; i < m_ShapeParents.GetSize(); ++i)
        if (const CShapeParent* d = m_ShapeParents.GetAt(i); d && d->HasMotionScriptAS3Effect())
            return true;
    return false;
}

bool CZevMovie::IsButtonClipPlaced(const CZevMovie* clip) const
{
    for (int i = 0; i < m_ShapeParents.GetSize(); ++i)
        if (const CShapeParent* d = m_ShapeParents.GetAt(i);
            d && d->IsButton() && d->GetMovie() == clip && IsShapeReferenced(d))
            return true;
    return false;
}

bool CZevMovie::IsInstanceNameFree(const std::string& name) const
{
    for (int i = 0; i < m_ShapeParents.GetSize(); ++i) {
        const CShapeParent* d = m_ShapeParents.GetAt(i);
        if (!d || d->Name() != name)
            continue;
        if (d->IsTextField() || (d->IsSprite() && !d->IsButton()) || d->HasMotionScriptEffect())
            return false;
    }
    return true;
}

void CZevMovie::CollectSlideShowImages(std::vector<std::string>& files, std::vector<std::string>& names,
                                       int& counter)
{
    for (int i = 0; i < m_ShapeParents.GetSize(); ++i)
        if (auto* show = dynamic_cast<CShapeSlideShow*>(m_ShapeParents.GetAt(i));
            show && show->IsAttachedAS3Component() && IsShapeReferenced(show))
            show->CollectSlideImageClasses(files, names, counter);
}
