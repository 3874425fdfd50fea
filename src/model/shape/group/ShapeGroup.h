// Per-frame records of groups: a record that holds child records.
#pragma once

#include "model/shape/ShapeByFrame.h"

class CShapeGroup : public ShapeByFrame {
public:
    PELLWICK_BYFRAME_KIND(CShapeGroup)
    CShapeGroup() { m_IsGroup = 1; }
};

class CTextGroup : public CShapeGroup {
public:
    PELLWICK_BYFRAME_KIND(CTextGroup)
};

class CJQueryShapeGroup : public CShapeGroup {
public:
    PELLWICK_BYFRAME_KIND(CJQueryShapeGroup)
    bool IsJQuery() const override { return true; }
    bool IsPlacedInstance() const override { return true; }
};

class CJQueryToolbarShapeGroup : public CJQueryShapeGroup {
public:
    PELLWICK_BYFRAME_KIND(CJQueryToolbarShapeGroup)
    bool IsJQueryToolbar() const override { return true; }
};

class CJQueryContainerShapeGroup : public CJQueryShapeGroup {
public:
    PELLWICK_BYFRAME_KIND(CJQueryContainerShapeGroup)
    bool IsJQueryContainer() const override { return true; }
};

class CJQueryListViewShapeGroup : public CJQueryShapeGroup {
public:
    PELLWICK_BYFRAME_KIND(CJQueryListViewShapeGroup)
    bool IsJQueryListView() const override { return true; }
};

class CJQueryNavbarShapeGroup : public CJQueryShapeGroup {
public:
    PELLWICK_BYFRAME_KIND(CJQueryNavbarShapeGroup)
    bool IsJQueryNavbar() const override { return true; }
};
