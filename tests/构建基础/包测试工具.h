// Package values built from and read back into C++ values, and a temporary
// folder for package trees on disk. Values are built afresh for every call,
// so nothing the collector may move is kept across calls.
#pragma once
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "构建基础/包定位.h"
#include "测试工具.h"

namespace 包测试 {
using 对 = std::pair<std::string, std::string>;
using 构建基础::包定位::包标识记;
using 构建基础::包定位::包记录记;
using 构建基础::包定位::标识域;
using 构建基础::包定位::记录域;

// 包记录 (所有者, 包名, 包文件路径, 直接依赖).
struct 记 {
  std::string 主, 名, 路;
  std::vector<对> 依;
  bool operator==(const 记&) const = default;
};
inline std::ostream& operator<<(std::ostream& o, const 记& r) {
  o << "(" << r.主 << ", " << r.名 << ", " << r.路 << ", [";
  for (const 对& d : r.依) o << "(" << d.first << ", " << d.second << ")";
  return o << "])";
}

inline 翊文值 串(const std::string& s) { return 测试::串(s); }
inline 翊文值 标识(const std::string& 主, const std::string& 名) { return 包标识记::造({串(主), 串(名)}); }
inline 翊文值 串列(const std::vector<std::string>& v) {
  翊文值 l = 罄();
  for (auto it = v.rbegin(); it != v.rend(); ++it) l = 造缀(串(*it), l);
  return l;
}
inline 翊文值 记值(const 记& r) {
  翊文值 依 = 罄();
  for (auto it = r.依.rbegin(); it != r.依.rend(); ++it) 依 = 造缀(标识(it->first, it->second), 依);
  return 包记录记::造({串(r.主), 串(r.名), 串(r.路), 依});
}
inline 翊文值 索引值(const std::vector<记>& v) {
  翊文值 l = 罄();
  for (auto it = v.rbegin(); it != v.rend(); ++it) l = 造缀(记值(*it), l);
  return l;
}

inline 对 读对(翊文值 t) {
  EXPECT_TRUE(包标识记::是(t));
  return {测试::文(包标识记::取(t, 标识域::所有者)), 测试::文(包标识记::取(t, 标识域::包名))};
}
inline 记 读记(翊文值 t) {
  EXPECT_TRUE(包记录记::是(t));
  记 r{测试::文(包记录记::取(t, 记录域::所有者)), 测试::文(包记录记::取(t, 记录域::包名)),
       测试::文(包记录记::取(t, 记录域::包文件路径)), {}};
  for (翊文值 d : 测试::列元素(包记录记::取(t, 记录域::直接依赖))) r.依.push_back(读对(d));
  return r;
}
inline std::vector<记> 读索引(翊文值 l) {
  std::vector<记> v;
  for (翊文值 t : 测试::列元素(l)) v.push_back(读记(t));
  return v;
}
inline std::vector<std::string> 读串列(翊文值 l) {
  std::vector<std::string> v;
  for (翊文值 s : 测试::列元素(l)) v.push_back(测试::文(s));
  return v;
}
inline bool 真(翊文值 v) { return 爻真(v); }

// A fresh temporary folder (its real path), removed afterwards; the
// working folder is restored too.
class 临时夹测试 : public 运行时测试 {
 protected:
  std::string 根;
  std::string 原处;
  void SetUp() override {
    运行时测试::SetUp();
    原处 = std::filesystem::current_path();
    char 模板[] = "/tmp/qk包XXXXXX";
    ASSERT_NE(::mkdtemp(模板), nullptr);
    char* 实 = ::realpath(模板, nullptr);
    根 = 实;
    std::free(实);
  }
  void TearDown() override {
    std::filesystem::current_path(原处);
    // Folders made unreadable by a test are opened again first.
    std::error_code e;
    for (auto it = std::filesystem::recursive_directory_iterator(
             根, std::filesystem::directory_options::skip_permission_denied, e);
         it != std::filesystem::recursive_directory_iterator(); it.increment(e))
      if (it->is_directory(e) && !it->is_symlink(e)) ::chmod(it->path().c_str(), 0755);
    std::filesystem::remove_all(根, e);
  }
  std::string 在(const std::string& 相对) const { return 根 + "/" + 相对; }
  void 夹(const std::string& 相对) const { std::filesystem::create_directories(在(相对)); }
  // A file with its folders; the content is its own path unless given.
  void 文件(const std::string& 相对, const std::string& 内容 = "") const {
    std::filesystem::path p = 在(相对);
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << 内容;
  }
  void 链(const std::string& 目标, const std::string& 相对) const {
    std::filesystem::path p = 在(相对);
    std::filesystem::create_directories(p.parent_path());
    std::filesystem::create_symlink(目标, p);
  }
};
}  // namespace 包测试
