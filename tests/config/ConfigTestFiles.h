/*
 * Gives the config tests a scratch folder of their own and helpers that write and read whole files
 * byte for byte.
 */
#ifndef TESTS_CONFIG_CONFIG_TEST_FILES_H
#define TESTS_CONFIG_CONFIG_TEST_FILES_H

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// A fresh folder under the system's temporary folder, removed with all its
// contents when the object goes; the tests write nowhere else.
class TempDir {
public:
  TempDir() {
    // mkdtemp replaces the six X in place, so it needs a writable string.
    std::string strTemplate =
        (std::filesystem::temp_directory_path() / "config_test_XXXXXX").string();
    // On failure the path stays empty, which isValid() reports and the destructor respects.
    if (mkdtemp(strTemplate.data()) != nullptr) m_path = strTemplate;
  }
  ~TempDir() {
    // The error code overload reports failure without throwing from the destructor.
    std::error_code ec;
    if (!m_path.empty()) std::filesystem::remove_all(m_path, ec);
  }
  // A copy would remove the same folder a second time.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  bool isValid() const { return !m_path.empty(); }
  std::string file(const std::string& strName) const { return (m_path / strName).string(); }
  const std::filesystem::path& path() const { return m_path; }

private:
  std::filesystem::path m_path;
};

inline void writeFile(const std::string& strPath, const std::string& strContents) {
  std::ofstream os(strPath, std::ios::binary | std::ios::trunc);
  os << strContents;
}

inline std::string readFile(const std::string& strPath) {
  std::ifstream is(strPath, std::ios::binary);
  std::ostringstream os;
  os << is.rdbuf();
  return os.str();
}

#endif
