// Group definitions: a definition whose per-frame records hold child
// records; the text group and the jQuery widget groups build on it.
#pragma once

#include "model/shape/ButtonStates.h"
#include "model/shape/TextAlignment.h"

class CShapeGroupParent : public WithButtonStates<CShapeParent> {
public:
    PELLWICK_RUNTIME_CLASS(CShapeGroupParent)
    using WithButtonStates::WithButtonStates;
    bool IsGroupParent() const override { return true; }
};

class CTextGroupParent : public WithTextAlignment<CShapeGroupParent> {
public:
    PELLWICK_RUNTIME_CLASS(CTextGroupParent)
    using WithTextAlignment::WithTextAlignment;
};

class CShapeGroupParentJQuery : public CShapeGroupParent {
public:
    PELLWICK_RUNTIME_CLASS(CShapeGroupParentJQuery)
    using CShapeGroupParent::CShapeGroupParent;
    bool IsGroupParent() const override { return false; }
    bool IsGroupParentJQuery() const override { return true; }
    bool IsJQuery() const override { return true; }
    bool IsSymbolKind() const override { return true; }
    bool IsPlacedInstance() const override { return true; }
    bool HasButtonStates() const override { return false; }
};

class CShapeJQueryToolbar : public CShapeGroupParentJQuery {
public:
    PELLWICK_RUNTIME_CLASS(CShapeJQueryToolbar)
    using CShapeGroupParentJQuery::CShapeGroupParentJQuery;
    bool IsJQueryToolbar() const override { return true; }
};

class CShapeJQueryContainer : public CShapeGroupParentJQuery {
public:
    PELLWICK_RUNTIME_CLASS(CShapeJQueryContainer)
    using CShapeGroupParentJQuery::CShapeGroupParentJQuery;
    bool IsJQueryContainer() const override { return true; }
};

class CShapeJQueryListView : public CShapeGroupParentJQuery {
public:
    PELLWICK_RUNTIME_CLASS(CShapeJQueryListView)
    using CShapeGroupParentJQuery::CShapeGroupParentJQuery;
    bool IsJQueryListView() const override { return true; }
};

class CShapeJQueryNavbar : public CShapeGroupParentJQuery {
public:
    PELLWICK_RUNTIME_CLASS(CShapeJQueryNavbar)
    using CShapeGroupParentJQuery::CShapeGroupParentJQuery;
    bool IsJQueryNavbar() const override { return true; }
};
