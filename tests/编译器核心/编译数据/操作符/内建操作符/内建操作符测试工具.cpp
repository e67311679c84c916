/*
 * Turns operator components, templates and trees into text so that tests can compare plain
 * strings. 组件文 and 拆模板 write the same "|" notation, one from a built component list and the other
 * from the template itself, so their outputs can be set against each other. 验 runs a table of
 * elaborations through 阐述, which applies the operator's closure and renders the outcome with 树文.
 */
#include "内建操作符测试工具.h"

#include "字符串.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.h"
#include "编译器核心/编译数据/操作符/内建操作符/总集.h"

namespace 符测 {
namespace 示 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树表示;

std::string 组件文(翊文值 组) {
  std::string r;
  for (翊文值 件 : 测试::列元素(组)) {
    if (!r.empty()) r += "|";
    if (字符串组件构::是(件)) r += 测试::文(字符串组件构::关键词(件));
    else if (元素组件构::是(件)) r += "〇";
    else if (绑定组件构::是(件)) r += "□";
    else r += "?";
  }
  return r;
}

std::string 拆模板(const std::string& 模板) {
  std::string r, 词;
  // Closes the pending keyword, if there is one. It runs before each slot and once after the loop,
  // or a trailing keyword would be lost: "若□则" becomes "若|□|则".
  auto 收 = [&] {
    if (词.empty()) return;
    if (!r.empty()) r += "|";
    r += 词;
    词.clear();
  };
  for (size_t i = 0; i < 模板.size();) {
    // Takes a lead byte with its continuation bytes, so that a multibyte 〇 or □ is compared as one
    // whole character.
    size_t n = 1;
    while (i + n < 模板.size() && 是续字节((unsigned char)模板[i + n])) ++n;
    std::string c = 模板.substr(i, n);
    i += n;
    if (c == "〇" || c == "□") {
      收();
      if (!r.empty()) r += "|";
      r += c;
    } else {
      词 += c;
    }
  }
  收();
  return r;
}

std::string 树文(翊文值 式) {
  if (自由变量构::是(式)) return "「 " + 测试::文(自由变量构::名(式)) + " 」";
  if (绑定变量构::是(式)) return std::to_string(整数值(绑定变量构::指标(式)));
  if (绑定构::是(式)) {
    翊文值 h = 绑定构::可能名(式);
    return (可有构::是(h) ? 测试::文(可有构::值(h)) : std::string("_")) + "." + 树文(绑定构::绑定体(式));
  }
  if (!式节点构::是(式)) return "?";
  翊文值 名 = 式节点名称(式);
  std::string r;
  uint64_t k = 构造号(名);
  // The two wrapper kinds carry comment lists beside their child, so those are written in place of
  // a node name; the child still follows in the brackets.
  if (k == 带注释节点构::号 || k == 顶层注释节点构::号) {
    r = (k == 带注释节点构::号 ? "W(" : "T(") + 树测::描述串列(包装前置(式)) + "|" + 树测::描述串列(包装后置(式)) + ")";
  } else {
    示::写节点名称(r, 名);
  }
  r += "[";
  bool 首 = true;
  for (翊文值 子 : 测试::列元素(式节点参数(式))) {
    if (!首) r += "；";
    首 = false;
    r += 树文(子);
  }
  return r + "]";
}

std::string 阐述(翊文值 符, const std::vector<翊文值>& 参, const std::string& 文件) {
  翊文值 阐 = 构造操作符构::阐述(符);
  应用结果 r = 测试::应用(阐, {测试::串(文件), 树测::式列(参)});
  if (r.抛出) return "抛 " + (是串(r.值) ? 测试::文(r.值) : std::string("?"));
  if (可无构::是(r.值)) return "可无";
  if (可有构::是(r.值)) return "可有 " + 树文(可有构::值(r.值));
  return "?";
}

void 验(const std::vector<阐例>& 表) {
  for (size_t i = 0; i < 表.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(阐述(*表[i].符, 表[i].参()), 表[i].果);
  }
}

// Gives the first operator whose name matches. If there is none, the test is marked failed and the
// caller gets 空值.
翊文值 默认符(const std::string& 符名) {
  for (翊文值 x : 测试::列元素(编译器核心::编译数据::操作符::内建操作符::总集::默认操作符))
    if (测试::文(构造操作符构::符名(x)) == 符名) return x;
  ADD_FAILURE() << "no operator " << 符名;
  return 空值;
}
}  // namespace 符测
