// Runs the scripts of tests/scripts/ and of the documentation, whole and in slices.

#include "tests/quillet/QuilletTest.h"
#include "tests/quillet/ScriptCase.h"

namespace {

// The errors with what the expectations leave open taken out: a line, or all the errors from some point on.
Lines AsExpected(Lines errors, const Lines& expected) {
    // The index may reach one past the last error, so that "..." also stands for no further
    // errors: with one error and "..." expected second, it is appended at 1.
    for (size_t i = 0; i < expected.size() && i <= errors.size(); ++i) {
        if (expected[i] == "compile error: ...") {
            errors.resize(i);
            errors.push_back(expected[i]);
        } else if (i < errors.size() && errors[i].starts_with(expected[i] + " at line ")) {
            errors[i] = expected[i];
        }
    }
    return errors;
}

std::string CaseName(const testing::TestParamInfo<ScriptCase>& info) {
    return info.param.name;
}

class ScriptTest : public QuilletTest, public testing::WithParamInterface<ScriptCase> {
protected:
    void ExpectWhatItsCommentsSay() {
        const ScriptCase& expected = GetParam();
        Script whole(expected.source);
        whole.answers = expected.answers;
        whole.Run();
        EXPECT_EQ(whole.printed, expected.printed);
        EXPECT_EQ(AsExpected(whole.errors, expected.errors), expected.errors);
        // Answers left over mean that the script asked less often than its comments say.
        EXPECT_EQ(whole.answers, Lines{});
        EXPECT_EQ(whole.GetState(), expected.errors.empty() ? kFinished : kFailed);

        Script sliced(expected.source);
        sliced.answers = expected.answers;
        sliced.RunInSlices();
        // The sliced run is held to the whole one and not to the comments, so a line number that
        // the comments leave open must still agree.
        EXPECT_EQ(sliced.printed, whole.printed);
        EXPECT_EQ(sliced.errors, whole.errors);
        EXPECT_EQ(sliced.GetState(), whole.GetState());
        // Covers the debug output of both runs, as nothing has taken it in between.
        ExpectNoFailedAssertion(whole);
    }
};

TEST_P(ScriptTest, DoesWhatItsCommentsSay) {
    ExpectWhatItsCommentsSay();
}

// Only files directly in the folder are read, so the cases in its subfolders stay out of this
// suite.
INSTANTIATE_TEST_SUITE_P(Language, ScriptTest, testing::ValuesIn(ReadCases("tests/scripts")), CaseName);
INSTANTIATE_TEST_SUITE_P(Documents, ScriptTest, testing::ValuesIn(ReadExamples()), CaseName);

// The scripts of tests/scripts/japanese/ run in a double-byte code page.
class JapaneseScriptTest : public ScriptTest {
protected:
    // A skip in SetUp keeps the test's body from running, and the locale is set before the body
    // makes its first script.
    void SetUp() override {
        if (!Simulation::CanSwitchTo(Simulation::Locale::Japanese)) GTEST_SKIP() << "Windows keeps its locale.";
        simulation->locale = Simulation::Locale::Japanese;
    }
};

TEST_P(JapaneseScriptTest, DoesWhatItsCommentsSay) {
    ExpectWhatItsCommentsSay();
}

INSTANTIATE_TEST_SUITE_P(Japanese, JapaneseScriptTest, testing::ValuesIn(ReadCases("tests/scripts/japanese")),
                         CaseName);

// The scripts' expectations are not compared here: a script may finish or fail, as long as its
// state agrees with the errors it reported.
class SurvivalTest : public ScriptTest {};

TEST_P(SurvivalTest, EndsAndSaysHow) {
    Script script(GetParam().source);
    script.Run();
    EXPECT_EQ(script.GetState(), script.errors.empty() ? kFinished : kFailed);
    // Runs the same instance again from its finished or failed state; getting through it is all
    // that is asked.
    script.RunInSlices();
    // Otherwise Output would blame an assertion that this script tripped on the harmless one,
    // which shows that the engine still works.
    simulation->debugOutput.clear();
    EXPECT_EQ(Output("Print \"unharmed\""), Lines{"unharmed"});
}

INSTANTIATE_TEST_SUITE_P(Language, SurvivalTest, testing::ValuesIn(ReadCases("tests/scripts/survive")), CaseName);

}  // namespace
