// Root of the model's class trees. Owners delete their elements through it,
// so a list can own objects whose full class it never sees. A document holds
// hundreds of thousands of these, so they come from the small-object pool.
#pragma once

#include "common/SmallObjectPool.h"

struct CObjectKind;
// The row of the kind table (model/shape/ObjectKinds.h) for a run-time class;
// null for classes that are no object kind.
const CObjectKind* FindObjectKindOfClass(const char* className);

class CObject : public common::PooledObject {
public:
    virtual ~CObject() = default;
    // The class name of the object's run-time class.
    virtual const char* GetRuntimeClass() const { return "CObject"; }
    // The object's row of the kind table; null for objects of no kind.
    virtual const CObjectKind* GetObjectKind() const { return nullptr; }
    virtual void Serialize() {}
};

// Declares the run-time class name inside a class body, and the class's
// row of the kind table, looked up once.
#define PELLWICK_RUNTIME_CLASS(name)                                              \
    const char* GetRuntimeClass() const override { return #name; }              \
    const CObjectKind* GetObjectKind() const override                             \
    {                                                                             \
        static const CObjectKind* const kind = FindObjectKindOfClass(#name);      \
        return kind;                                                              \
    }
