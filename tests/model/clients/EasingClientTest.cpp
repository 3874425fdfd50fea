// Our easing equations against an independent package of the classic ones.
// Its elastic curves use another amplitude and period, so they are left out.
#include <gtest/gtest.h>

#include <string>

#include "RuffleHarness.h"
#include "model/easing/EasingEqn.h"
#include "../../support/ClientMissing.h"

namespace {

// Walks the equation ids in order, turns each into the reference package's "Family.Form" key and
// compares 101 samples from t = 0 to 1. The key is derived from the id alone, so the order of the
// two name tables must follow the order of StandardEasingEqns.
TEST(EasingClient, MatchesTheClassicEquations)
{
    if (const std::string missing = clients::MissingEasing(); !missing.empty())
        PELLWICK_CLIENT_MISSING(missing);
    const clients::EasingResult reference = clients::EasingReference();
    ASSERT_TRUE(reference.ok) << reference.error;
    static const char* const kFamilies[] = {"Quadratic", "Cubic", "Quartic", "Quintic", "Sinusoidal",
                                            "Exponential", "Circular", "Elastic", "Back", "Bounce"};
    static const char* const kForms[] = {"In", "Out", "InOut"};
    int compared = 0;
    for (int id = 0; id < CEasingEqn::kCount; ++id) {
        std::string key = "Linear.None";
        if (id > 0) {
            // Id 0 is linear and each family then takes three ids: id 5 gives 4 / 3 = 1 and 4 % 3
            // = 1, hence "Cubic.Out".
            const std::string family = kFamilies[(id - 1) / 3];
            if (family == "Elastic")
                continue;
            key = family + "." + kForms[(id - 1) % 3];
        }
        ASSERT_TRUE(reference.values.contains(key)) << key;
        const auto& values = reference.values[key];
        ASSERT_EQ(values.size(), 101u) << key;
        const CEasingEqn& eqn = *StandardEasingEqns()[static_cast<size_t>(id)];
        for (int i = 0; i <= 100; ++i) {
            const double t = i / 100.0;
            EXPECT_NEAR(eqn.Evaluate(static_cast<float>(t)), values[static_cast<size_t>(i)].get<double>(), 1e-5)
                << eqn.GetRuntimeClass() << " at " << t;
        }
        ++compared;
    }
    // 1 linear + 10 families of 3 is 31, less the 3 elastic ones.
    EXPECT_EQ(compared, 28);
}

}  // namespace
