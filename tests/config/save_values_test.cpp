/*
 * Checks how saveValues() writes a store and what it leaves on disk when it fails. Values go out
 * through one TestStore and back through another, and a subclass whose show() breaks the stream
 * plays the failing write. Each test works in its own TempDir, where the number of entries reveals
 * leftovers that the text of the target file would not.
 */
#include "ConfigTestFiles.h"
#include "TestStore.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

// Counts direct children only, files and folders alike; what lies inside a subfolder is not
// included.
std::size_t entriesIn(const std::filesystem::path& path) {
  std::size_t iCount = 0;
  for (const auto& entry : std::filesystem::directory_iterator(path)) {
    (void)entry;
    ++iCount;
  }
  return iCount;
}

// Values that are hard to carry as text: 0.1 + 0.2 is 0.30000000000000004 and needs 17 digits, and
// "b:c" contains the separator ':'.
void setOddValues(TestStore& store) {
  store.m_dSpeed = 0.1 + 0.2;
  store.m_iPort = -5;
  store.m_bVerbose = true;
  std::snprintf(store.m_strA, sizeof(store.m_strA), "%s", "b:c");
  std::snprintf(store.m_strName, sizeof(store.m_strName), "%s", "abcdefg");
}

TEST(GenericValuesSaveValues, WhatIsSavedReadsBackWithEverySeparator) {
  const char* separators[] = {":", " : ", "=", " ", "::"};
  TempDir dir;
  ASSERT_TRUE(dir.isValid());
  // With ':' the value "b:c" is saved as "a:b:c", which must split at the first separator only.
  // The doubles are compared exactly, so a digit lost on the way fails the test.
  for (const char* strSeparator : separators) {
    const std::string strFile = dir.file("saved.conf");
    TestStore saved;
    setOddValues(saved);
    ASSERT_TRUE(saved.saveValues(strFile.c_str(), strSeparator, false)) << strSeparator;
    TestStore read;
    EXPECT_TRUE(read.readValues(strFile.c_str(), strSeparator)) << strSeparator;
    EXPECT_EQ(read.m_dSpeed, saved.m_dSpeed) << strSeparator;
    EXPECT_EQ(read.m_iPort, saved.m_iPort) << strSeparator;
    EXPECT_EQ(read.m_bVerbose, saved.m_bVerbose) << strSeparator;
    EXPECT_STREQ(read.m_strA, saved.m_strA) << strSeparator;
    EXPECT_STREQ(read.m_strName, saved.m_strName) << strSeparator;
  }
}

TEST(GenericValuesSaveValues, ReplacesOrAppendsToTheFile) {
  TempDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string strFile = dir.file("saved.conf");
  const std::string strLines = "speed:0.30000000000000004\nport:-5\nverbose:true\na:b:c\n"
                               "name:abcdefg\n";
  TestStore store;
  setOddValues(store);

  writeFile(strFile, "old contents\n");
  EXPECT_TRUE(store.saveValues(strFile.c_str(), ":", false));
  EXPECT_EQ(readFile(strFile), strLines);

  writeFile(strFile, "# header\n");
  EXPECT_TRUE(store.saveValues(strFile.c_str(), ":", true));
  EXPECT_EQ(readFile(strFile), "# header\n" + strLines);

  // Appending to a file that does not exist creates it.
  const std::string strNew = dir.file("new.conf");
  EXPECT_TRUE(store.saveValues(strNew.c_str(), ":", true));
  EXPECT_EQ(readFile(strNew), strLines);
  EXPECT_EQ(entriesIn(dir.path()), 2u); // no temporary file is left behind
}

// A store whose output breaks down half-way, as on a full disk.
class FailingStore : public TestStore {
public:
  void show(std::ostream& os, const char* strSeparator) const override {
    os << "speed" << strSeparator;
    // show() returns nothing, so the state of the stream is what tells saveValues() about the
    // failure.
    os.setstate(std::ios::badbit);
  }
};

TEST(GenericValuesSaveValues, AFailedWriteLeavesTheOldFile) {
  TempDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string strFile = dir.file("saved.conf");
  // Append mode matters here too: a half-written "speed:" must not end up behind the old line.
  for (bool bAppend : {false, true}) {
    writeFile(strFile, "port:7000\n");
    FailingStore store;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.saveValues(strFile.c_str(), ":", bAppend));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "(GenericValues::saveValues) Could not write file '" + strFile + "'\n");
    EXPECT_EQ(readFile(strFile), "port:7000\n");
    EXPECT_EQ(entriesIn(dir.path()), 1u);
  }
}

TEST(GenericValuesSaveValues, ReportsATargetThatCannotBeWritten) {
  TempDir dir;
  ASSERT_TRUE(dir.isValid());
  TestStore store;

  const std::string strInMissingFolder = dir.file("missing/saved.conf");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(store.saveValues(strInMissingFolder.c_str(), ":", false));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Could not open file '" + strInMissingFolder + "'\n");

  // A folder as target is reported as a failed write, not as a failed open. The file inside proves
  // that the folder was neither replaced nor emptied.
  const std::string strFolder = dir.file("folder");
  std::filesystem::create_directory(strFolder);
  writeFile(strFolder + "/inside", "kept\n");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(store.saveValues(strFolder.c_str(), ":", false));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "(GenericValues::saveValues) Could not write file '" + strFolder + "'\n");
  EXPECT_EQ(readFile(strFolder + "/inside"), "kept\n");
  // The one entry is the folder itself: no temporary file lies beside it, and the first attempt
  // did not create "missing".
  EXPECT_EQ(entriesIn(dir.path()), 1u);

  testing::internal::CaptureStderr();
  EXPECT_FALSE(store.saveValues(nullptr, ":", false));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Could not open file '(null)'\n");
}

} // namespace
