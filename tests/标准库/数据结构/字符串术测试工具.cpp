/*
 * Runs tables of string cases. 核对 turns each case's arguments into runtime values with 造, applies
 * the function, then checks either the raised message or the result, according to which
 * alternative the expectation holds. 造串列 and 读串列 carry lists into the runtime and back. 片 and 合
 * work on plain C++ strings only, so they can serve as a reference that does not rely on the
 * functions under test.
 */
#include "字符串术测试工具.h"

namespace 字串测试 {

翊文值 造串列(const 串列& l) {
  翊文值 r = 罄();
  // Walks backwards because 造缀 adds at the front: for {"a", "b"}, "b" is linked to 罄 first, then
  // "a" before it.
  for (auto it = l.rbegin(); it != l.rend(); ++it) r = 造缀(测试::串(*it), r);
  return r;
}

串列 读串列(翊文值 l) {
  串列 r;
  for (翊文值 v : 测试::列元素(l)) r.push_back(测试::文(v));
  return r;
}

翊文值 造(const 参& a) {
  if (auto* s = std::get_if<std::string>(&a)) return 测试::串(*s);
  if (auto* n = std::get_if<int64_t>(&a)) return 整数(*n);
  if (auto* b = std::get_if<bool>(&a)) return 爻(*b);
  if (auto* l = std::get_if<串列>(&a)) return 造串列(*l);
  return std::get<造值>(a).造();
}

namespace {
应用结果 应用(翊文值 f, const std::vector<翊文值>& a) {
  switch (a.size()) {
    case 1: return 测试::应用(f, {a[0]});
    case 2: return 测试::应用(f, {a[0], a[1]});
    case 3: return 测试::应用(f, {a[0], a[1], a[2]});
    default: ADD_FAILURE() << "1 to 3 arguments"; return {};
  }
}
}  // namespace

void 核对(const std::vector<例>& 表) {
  for (const 例& e : 表) {
    SCOPED_TRACE(e.名);
    std::vector<翊文值> a;
    for (const 参& x : e.参数) a.push_back(造(x));
    应用结果 r = 应用(*e.函, a);
    if (auto* t = std::get_if<抛>(&e.果)) {
      // A failed ASSERT returns from 核对, so the later cases of the table do not run.
      ASSERT_TRUE(r.抛出);
      EXPECT_EQ(测试::文(r.值), t->消息);
      continue;
    }
    ASSERT_FALSE(r.抛出) << (是串(r.值) ? 测试::文(r.值) : "");
    if (auto* s = std::get_if<std::string>(&e.果)) {
      ASSERT_TRUE(是串(r.值));
      EXPECT_EQ(测试::文(r.值), *s);
    } else if (auto* b = std::get_if<bool>(&e.果)) {
      // Either kind may stand for a boolean; 爻真 decides its truth.
      EXPECT_TRUE(种类(r.值) == 种_爻 || 种类(r.值) == 种_空值);
      EXPECT_EQ(爻真(r.值), *b);
    } else if (auto* n = std::get_if<int64_t>(&e.果)) {
      EXPECT_EQ(种类(r.值), 种_整数);
      EXPECT_EQ(整数值(r.值), *n);
    } else if (auto* l = std::get_if<串列>(&e.果)) {
      EXPECT_EQ(读串列(r.值), *l);
    } else if (auto* o = std::get_if<std::optional<int64_t>>(&e.果)) {
      if (o->has_value()) {
        ASSERT_TRUE(可有构::是(r.值));
        EXPECT_EQ(r.值.标签, 可有构::标签);
        EXPECT_EQ(整数值(可有构::值(r.值)), **o);
      } else {
        EXPECT_TRUE(可无构::是(r.值));
        EXPECT_EQ(r.值.标签, 可无构::标签);
      }
    }
  }
}

串列 片(const std::string& s) {
  串列 r;
  for (size_t i = 0; i < s.size(); ++i) {
    bool 续 = ((unsigned char)s[i] & 0xC0) == 0x80;
    // The i == 0 test gives r.back() a piece to append to when s opens with a continuation byte.
    if (i == 0 || !续) r.emplace_back();
    r.back() += s[i];
  }
  return r;
}

std::string 合(const 串列& l) {
  std::string r;
  for (const std::string& s : l) r += s;
  return r;
}

}  // namespace 字串测试
