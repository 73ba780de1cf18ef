#ifndef TESTS_NEURO_NET_TEST_FILES_H
#define TESTS_NEURO_NET_TEST_FILES_H

#include "config/ConfigTestFiles.h"

#include <gtest/gtest.h>
#include <string>

// A fixture with a temporary folder of its own for the network files.
class NetFilesTest : public testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

  // Writes the file into the folder and returns its path.
  std::string write(const std::string& strName, const std::string& strContents) {
    const std::string strPath = m_dir.file(strName);
    writeFile(strPath, strContents);
    return strPath;
  }

  TempDir m_dir;
};

#endif
