// 源码排版/总集: the layout engine. The input scan finds the layout of a
// source text, the tokens are joined with it and turned into layout pieces,
// the pieces are merged, split and marked, and the layout state records the
// output with its columns, line breaks, indentation levels and 而 anchors.
// Native code of the engine reaches the same work through 排版原生.h.
#pragma once
#include "值.h"

namespace 源码排版::总集 {
// ---- data model ---------------------------------------------------------------
extern 翊文值 排版片;
extern 翊文值 文字片;
extern 翊文值 原子片;
extern 翊文值 括号片;
extern 翊文值 句号片;
extern 翊文值 分号片;
extern 翊文值 注释片;
extern 翊文值 原换行片;
extern 翊文值 构造器缩进片;
extern 翊文值 缩进层;
extern 翊文值 排版状态;
extern 翊文值 构造排版状态;
extern 翊文值 单词法排版结果;
extern 翊文值 左括号结果;
extern 翊文值 右括号结果;
extern 翊文值 普通排版结果;
extern 翊文值 源码布局项;
extern 翊文值 源码词法位;
extern 翊文值 源码原子位;
extern 翊文值 源码换行位;
extern 翊文值 布局词法;
extern 翊文值 布局普通词法;
extern 翊文值 布局原子词法;
extern 翊文值 布局换行词法;
extern 翊文值 排版状态片段;
extern 翊文值 排版状态当前列;
extern 翊文值 排版状态连续换行数;
extern 翊文值 排版状态缩进栈;
extern 翊文值 排版状态设置缩进栈;
extern 翊文值 排版状态而锚栈;
extern 翊文值 排版状态末虑锚;
extern 翊文值 排版状态清空缩进栈;
extern 翊文值 排版状态为空;
extern 翊文值 排版状态末片段为右括号;
extern 翊文值 排版状态末片段为;

// ---- display width and appending ------------------------------------------------
extern 翊文值 重复字符串;
extern 翊文值 字符显示宽度;
extern 翊文值 字符列显示宽度;
extern 翊文值 字符串显示宽度;
extern 翊文值 计算追加后行态;
extern 翊文值 追加文字弹而锚;
extern 翊文值 追加字符而锚栈;
extern 翊文值 追加文字而锚栈;
extern 翊文值 排版状态追加;

// ---- current-line queries ---------------------------------------------------------
extern 翊文值 反片段当前行含;
extern 翊文值 排版状态当前行含;
extern 翊文值 排版状态当前行有化;
extern 翊文值 排版状态当前行有而;
extern 翊文值 排版状态当前行有会;
extern 翊文值 排版状态当前行有鉴;
extern 翊文值 取片段末行文字;
extern 翊文值 反片段当前行文字;
extern 翊文值 数行首空格;
extern 翊文值 排版状态当前行缩进;
extern 翊文值 去行首空格;

// ---- alignment under 若 --------------------------------------------------------------
extern 翊文值 排版状态相应若缩进;
extern 翊文值 寻找相应若缩进于反片段;
extern 翊文值 反查若片段状态;
extern 翊文值 已匹配若则取行缩进;

// ---- writing ----------------------------------------------------------------------
extern 翊文值 排版状态保证换行;
extern 翊文值 排版状态准备缩进;
extern 翊文值 行宽缩进上限;
extern 翊文值 排版状态写文本;
extern 翊文值 排版状态结果;

// ---- input layout scan ----------------------------------------------------------------
extern 翊文值 源码空白结果;
extern 翊文值 扫描源码布局;
extern 翊文值 扫描源码标识符尾;
extern 翊文值 扫描源码转义尾;
extern 翊文值 扫描源码字符串尾;
extern 翊文值 扫描源码注释尾;
extern 翊文值 扫描源码空白;
extern 翊文值 取原文;

// ---- joining layout with tokens -----------------------------------------------------------
extern 翊文值 结合源码布局与词法;
extern 翊文值 取词法头尾;
extern 翊文值 词法转排版片列;
extern 翊文值 词法转排版片列内部;
extern 翊文值 词法转单片;
extern 翊文值 普通词法转单片;
extern 翊文值 移除片列末尾原换行;

// ---- merging adjacent text pieces -----------------------------------------------------------
extern 翊文值 合并相邻文字片;
extern 翊文值 合并相邻文字片内部;

// ---- anchor pre-scan -------------------------------------------------------------------------
extern 翊文值 排版状态待而锚缩进;
extern 翊文值 扫描待而锚缩进;
extern 翊文值 弹而锚;
extern 翊文值 略过原文后列;

// ---- pattern-text splitting ----------------------------------------------------------------------
extern 翊文值 排版片列相接;
extern 翊文值 文字片接若有;
extern 翊文值 乃而锚开闭字符;
extern 翊文值 拆模式文字字符;
extern 翊文值 拆模式文字片列;

// ---- declaration markers -----------------------------------------------------------------------
extern 翊文值 单片含立;
extern 翊文值 单片为元类型;
extern 翊文值 单片为句号;
extern 翊文值 声明片含立;
extern 翊文值 声明片含元类型;
extern 翊文值 取首声明片;
extern 翊文值 标注构造器缩进;

// ---- piece-list queries and flat length --------------------------------------------------------------
extern 翊文值 排版片列扁平长度;
extern 翊文值 片列首括号扁平长度;
extern 翊文值 片列为空;
extern 翊文值 片列首为后置注释;
extern 翊文值 片列首为结束符;
extern 翊文值 片列首为分号;
extern 翊文值 片列首为括号;
extern 翊文值 片列首文字为;
extern 翊文值 片列首原子为;
extern 翊文值 片列首为虑括号;
extern 翊文值 片列同层含或有;
extern 翊文值 去片列首原换行;
extern 翊文值 合注释后而字;
extern 翊文值 合类型链末也;
extern 翊文值 取片列首而字;
extern 翊文值 为结束符预留行宽;
extern 翊文值 排版片起始缩进;
extern 翊文值 理句号后换行;

// ---- indentation rules ------------------------------------------------------------------------------
extern 翊文值 最大合法缩进;
extern 翊文值 下一层缩进;
extern 翊文值 限制原缩进;
extern 翊文值 缩进栈退至;
extern 翊文值 计算原换行缩进;

跳转 初始化(翊文值* 帧);
}  // namespace 源码排版::总集
