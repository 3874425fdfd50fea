// Root of the model's class trees. Owners delete their elements through it,
// so a list can own objects whose full class it never sees. A document holds
// hundreds of thousands of these, so they come from the small-object pool.
#pragma once

#include "common/SmallObjectPool.h"

class CObject : public common::PooledObject {
public:
    virtual ~CObject() = default;
    // The class name of the object's run-time class.
    virtual const char* GetRuntimeClass() const { return "CObject"; }
    virtual void Serialize() {}
};

// Declares the run-time class name inside a class body.
#define PELLWICK_RUNTIME_CLASS(name) \
    const char* GetRuntimeClass() const override { return #name; }
