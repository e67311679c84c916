/*
 * Turns token and tree values into compact text, so that a test can compare a whole result as one
 * string. 描述 tries the variable and binder forms first, then chooses a form by the node's
 * constructor number, and it recurses through 描述列 for children. 描述串列 only joins the texts of a
 * comment wrapper's two lists.
 */
#include "树测试工具.h"

namespace 树测 {
std::string 描述串列(翊文值 l) {
  std::string r;
  for (翊文值 s : 测试::列元素(l)) {
    if (!r.empty()) r += ",";
    r += 测试::文(s);
  }
  return r;
}

std::string 描述(翊文值 式) {
  // Built by appending: GCC 12 warns wrongly on literal + string in Release.
  std::string r;
  if (自由变量构::是(式)) return r.append("「").append(测试::文(自由变量构::名(式))).append("」");
  if (绑定变量构::是(式)) return r.append("^").append(std::to_string(整数值(绑定变量构::指标(式))));
  if (绑定构::是(式)) {
    翊文值 h = 绑定构::可能名(式);
    return r.append("λ").append(可有构::是(h) ? 测试::文(可有构::值(h)) : std::string("_")).append(".").append(
        描述(绑定构::绑定体(式)));
  }
  if (!式节点构::是(式)) return "?";
  翊文值 名 = 式节点名称(式);
  翊文值 参 = 式节点参数(式);
  uint64_t k = 构造号(名);
  // A token kind is written as a token only when it has no children; with children it falls
  // through to #k[…], which keeps the two cases apart.
  bool 无子 = 是罄(参);
  if (k == 具体字符节点构::号 && 无子) return 测试::文(具体字符节点构::字符(名));
  if (k == 字符串节点构::号 && 无子) return r.append("『").append(测试::文(字符串节点构::串(名))).append("』");
  if (k == 词法注释节点构::号 && 无子)
    return r.append(前置注释构::是(词法注释节点构::方向(名)) ? "前" : "后")
        .append("「：")
        .append(测试::文(词法注释节点构::文字(名)))
        .append("：」");
  if (k == 带注释节点构::号 || k == 顶层注释节点构::号) {
    // Both wrappers have the same fields.
    r.append(k == 带注释节点构::号 ? "W(" : "T(")
        .append(描述串列(带注释节点构::前置(名)))
        .append("|")
        .append(描述串列(带注释节点构::后置(名)))
        .append(")");
  } else {
    r.append("#").append(std::to_string(k));
  }
  return r.append("[").append(描述列(参)).append("]");
}

std::string 描述列(翊文值 l) {
  std::string r;
  for (翊文值 e : 测试::列元素(l)) {
    if (!r.empty()) r += " ";
    r += 描述(e);
  }
  return r;
}
}  // namespace 树测
