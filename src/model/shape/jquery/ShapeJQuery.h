// jQuery Mobile widget definitions.
#pragma once

#include "model/shape/symbol/ShapeSymbol.h"

class CShapeJQuery : public CShapeSymbol {
public:
    PELLWICK_RUNTIME_CLASS(CShapeJQuery)
    using CShapeSymbol::CShapeSymbol;
    bool IsJQuery() const override { return true; }
    bool IsSymbolKind() const override { return true; }
    bool IsPlacedInstance() const override { return true; }
    bool HasButtonStates() const override { return false; }
};

class CShapeJQueryText : public CShapeJQuery {
public:
    PELLWICK_RUNTIME_CLASS(CShapeJQueryText)
    PELLWICK_TWEEN_CREATORS
    using CShapeJQuery::CShapeJQuery;
    bool IsJQueryText() const override { return true; }
};

class CShapeJQueryButton : public CShapeJQuery {
public:
    PELLWICK_RUNTIME_CLASS(CShapeJQueryButton)
    PELLWICK_TWEEN_CREATORS
    using CShapeJQuery::CShapeJQuery;
    bool IsJQueryButton() const override { return true; }
};

class CShapeJQueryTextInput : public CShapeJQuery {
public:
    PELLWICK_RUNTIME_CLASS(CShapeJQueryTextInput)
    PELLWICK_TWEEN_CREATORS
    using CShapeJQuery::CShapeJQuery;
    bool IsJQueryTextInput() const override { return true; }
};

class CShapeJQueryCheckBox : public CShapeJQuery {
public:
    PELLWICK_RUNTIME_CLASS(CShapeJQueryCheckBox)
    PELLWICK_TWEEN_CREATORS
    using CShapeJQuery::CShapeJQuery;
    bool IsJQueryCheckBox() const override { return true; }
};

class CShapeJQueryRadioBox : public CShapeJQuery {
public:
    PELLWICK_RUNTIME_CLASS(CShapeJQueryRadioBox)
    PELLWICK_TWEEN_CREATORS
    using CShapeJQuery::CShapeJQuery;
    bool IsJQueryRadioBox() const override { return true; }
};
