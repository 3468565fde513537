<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ApplicationFolders</name>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>larger than %1</source>
        <translation>大于 %1</translation>
    </message>
</context>
<context>
    <name>BarEditor</name>
    <message>
        <source>删除</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>删除分类“%1”和其中的 %2 个项目？
可以用“撤销删除”（Ctrl+Z）恢复。</source>
        <translation>删除分类“%1”和其中的 %2 个项目？
可以用“撤销删除”（Ctrl+Z）恢复。</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>窗口置顶</source>
        <translation>窗口置顶</translation>
    </message>
    <message>
        <source>退出时保存位置</source>
        <translation>退出时保存位置</translation>
    </message>
    <message>
        <source>登录时启动</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>皮肤</source>
        <translation>皮肤</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>DesktopApplications</name>
    <message>
        <source>skipped %1: %2</source>
        <translation>已跳过 %1：%2</translation>
    </message>
</context>
<context>
    <name>EntryPropertiesDialog</name>
    <message>
        <source>选择目标</source>
        <translation>选择目标</translation>
    </message>
    <message>
        <source>浏览…</source>
        <translation>浏览…</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>目标</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>分类</source>
        <translation>分类</translation>
    </message>
    <message>
        <source>浏览目标</source>
        <translation>浏览目标</translation>
    </message>
    <message>
        <source>名称(&amp;N)：</source>
        <translation>名称(&amp;N)：</translation>
    </message>
    <message>
        <source>目标(&amp;T)：</source>
        <translation>目标(&amp;T)：</translation>
    </message>
    <message>
        <source>参数(&amp;P)：</source>
        <translation>参数(&amp;P)：</translation>
    </message>
    <message>
        <source>分类(&amp;C)：</source>
        <translation>分类(&amp;C)：</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>GlobalShortcut</name>
    <message>
        <source>no key of the keyboard gives %1</source>
        <translation>键盘上没有能按出 %1 的键</translation>
    </message>
    <message>
        <source>%1 is held by another program</source>
        <translation>%1 已被其他程序占用</translation>
    </message>
    <message>
        <source>the X server refused to grab %1</source>
        <translation>X 服务器拒绝截获 %1</translation>
    </message>
</context>
<context>
    <name>ImportApplicationsDialog</name>
    <message>
        <source>%1（已添加）</source>
        <translation>%1（已添加）</translation>
    </message>
    <message>
        <source>导入应用程序</source>
        <translation>导入应用程序</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>搜索应用程序</source>
        <translation>搜索应用程序</translation>
    </message>
    <message>
        <source>应用程序</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KeyChord</name>
    <message>
        <source>&apos;%1&apos; is no key combination</source>
        <translation>“%1”不是组合键</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a sequence of combinations; a shortcut is one</source>
        <translation>“%1”是一串组合键，快捷键只能是一个组合键</translation>
    </message>
    <message>
        <source>&apos;%1&apos; names no key a shortcut can use</source>
        <translation>“%1”中没有可用作快捷键的键</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: keypad keys cannot be a shortcut</source>
        <translation>“%1”：小键盘上的键不能用作快捷键</translation>
    </message>
    <message>
        <source>&apos;%1&apos; would take a key away from typing: add Ctrl, Alt or Meta</source>
        <translation>“%1”会占用打字用的键：请加上 Ctrl、Alt 或 Meta</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>文件不存在</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>没有找到可以打开它的程序</source>
        <translation>没有找到可以打开它的程序</translation>
    </message>
    <message>
        <source>打开它的程序未能完成</source>
        <translation>打开它的程序未能完成</translation>
    </message>
    <message>
        <source>%1 意外终止</source>
        <translation>%1 意外终止</translation>
    </message>
    <message>
        <source>%1 失败（退出状态 %2）</source>
        <translation>%1 失败（退出状态 %2）</translation>
    </message>
    <message>
        <source>此项没有目标</source>
        <translation>此项没有目标</translation>
    </message>
    <message>
        <source>找不到程序“%1”</source>
        <translation>找不到程序“%1”</translation>
    </message>
    <message>
        <source>没有安装打开它的程序（xdg-open 或 gio）</source>
        <translation>没有安装打开它的程序（xdg-open 或 gio）</translation>
    </message>
    <message>
        <source>没有安装桌面的设置程序</source>
        <translation>没有安装桌面的设置程序</translation>
    </message>
    <message>
        <source>“%1”不是可以启动的桌面文件</source>
        <translation>“%1”不是可以启动的桌面文件</translation>
    </message>
</context>
<context>
    <name>LaunchNotice</name>
    <message>
        <source>无法打开“%1”：%2</source>
        <translation>无法打开“%1”：%2</translation>
    </message>
</context>
<context>
    <name>LauncherBar</name>
    <message>
        <source>启动栏</source>
        <translation>启动栏</translation>
    </message>
    <message>
        <source>新名称</source>
        <translation>新名称</translation>
    </message>
    <message>
        <source>目标不存在：%1</source>
        <translation>目标不存在：%1</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>没有结果</source>
        <translation>没有结果</translation>
    </message>
    <message numerus="yes">
        <source>%n 个结果</source>
        <translation>
            <numerusform>%n 个结果</numerusform>
        </translation>
    </message>
    <message>
        <source>%1，%2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>查找结果</source>
        <translation>查找结果</translation>
    </message>
</context>
<context>
    <name>LauncherShortcut</name>
    <message>
        <source>全局快捷键 %1 已被其他程序占用。</source>
        <translation>全局快捷键 %1 已被其他程序占用。</translation>
    </message>
    <message>
        <source>no global shortcut (%1): %2</source>
        <translation>没有全局快捷键（%1）：%2</translation>
    </message>
</context>
<context>
    <name>LauncherWindow</name>
    <message>
        <source>重命名</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>属性…</source>
        <translation>属性…</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>重命名分类</source>
        <translation>重命名分类</translation>
    </message>
    <message>
        <source>删除分类</source>
        <translation>删除分类</translation>
    </message>
    <message>
        <source>新建分类</source>
        <translation>新建分类</translation>
    </message>
    <message>
        <source>导入应用程序…</source>
        <translation>导入应用程序…</translation>
    </message>
    <message>
        <source>撤销删除</source>
        <translation>撤销删除</translation>
    </message>
    <message>
        <source>无法更改登录时启动（%1）：%2</source>
        <translation>无法更改登录时启动（%1）：%2</translation>
    </message>
    <message>
        <source>no global shortcut on Wayland: bind &quot;tavrin --toggle&quot; to a key in the desktop&apos;s own shortcut settings</source>
        <translation>Wayland 下没有全局快捷键：请在桌面自己的快捷键设置中把“tavrin --toggle”绑定到一个键</translation>
    </message>
</context>
<context>
    <name>ShortcutSetting</name>
    <message>
        <source>cannot make the folder %1</source>
        <translation>无法建立文件夹 %1</translation>
    </message>
    <message>
        <source>cannot rewrite %1: not a regular file</source>
        <translation>无法改写 %1：不是普通文件</translation>
    </message>
    <message>
        <source>cannot read %1: unreadable or larger than %2 KiB</source>
        <translation>无法读取 %1：不可读或大于 %2 KiB</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>SkinCatalogue</name>
    <message>
        <source>春草绿</source>
        <translation>春草绿</translation>
    </message>
    <message>
        <source>动感兰</source>
        <translation>动感兰</translation>
    </message>
    <message>
        <source>复古灰</source>
        <translation>复古灰</translation>
    </message>
    <message>
        <source>古典青</source>
        <translation>古典青</translation>
    </message>
    <message>
        <source>冷艳紫</source>
        <translation>冷艳紫</translation>
    </message>
    <message>
        <source>落日黄</source>
        <translation>落日黄</translation>
    </message>
    <message>
        <source>玫瑰红</source>
        <translation>玫瑰红</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>多余的参数“%1”。</translation>
    </message>
    <message>
        <source>--shortcut is given more than once.</source>
        <translation>--shortcut 给出了不止一次。</translation>
    </message>
    <message>
        <source>--shortcut needs a key combination, such as Ctrl+Alt+Space, or none.</source>
        <translation>--shortcut 需要一个组合键，如 Ctrl+Alt+Space，或 none。</translation>
    </message>
    <message>
        <source>Use only one of --show, --toggle, --shortcut and --import-applications.</source>
        <translation>--show、--toggle、--shortcut 和 --import-applications 只能用其中一个。</translation>
    </message>
    <message>
        <source>Usage: tavrin [--user-folder] [--show]
       tavrin --toggle
       tavrin [--user-folder] --shortcut KEYS
       tavrin [--user-folder] --import-applications
A small skinnable launcher docked at the screen edge.

  --user-folder  use $XDG_DATA_HOME/tavrin as the launcher&apos;s folder, made
                 with a store of the installed applications on first start
  --show         bring a copy that is already running into view
  --toggle       bring the running copy into view with the keyboard, or send
                 it back where it came from when it already has the keyboard
                 (what the global shortcut does)
  --shortcut KEYS
                 store the global shortcut in tavrin.ini of the launcher&apos;s
                 folder, such as Ctrl+Alt+Space (the default) or Meta+F12;
                 none turns it off; a running copy takes it at once
  --import-applications
                 add the installed applications that are not in the
                 launcher&apos;s data.db yet, by menu category, and end
  -h, --help     show this help
  --version      show the version

Without --user-folder the current directory is the launcher&apos;s folder.
</source>
        <translation>用法：tavrin [--user-folder] [--show]
      tavrin --toggle
      tavrin [--user-folder] --shortcut KEYS
      tavrin [--user-folder] --import-applications
停靠在屏幕边缘、可换皮肤的小巧启动器。

  --user-folder  以 $XDG_DATA_HOME/tavrin 作为启动器的文件夹；首次启动时
                 建立，并放入已安装应用程序的数据库
  --show         让已在运行的启动器显示出来
  --toggle       让运行中的启动器显示出来并接收键盘；已接收键盘时，
                 让它回到原处（与全局快捷键的作用相同）
  --shortcut KEYS
                 把全局快捷键存入启动器文件夹的 tavrin.ini，
                 如 Ctrl+Alt+Space（默认）或 Meta+F12；none 表示不用
                 快捷键；运行中的启动器立即生效
  --import-applications
                 把启动器的 data.db 中还没有的已安装应用程序按菜单分类
                 加入，然后结束
  -h, --help     显示本帮助
  --version      显示版本

不加 --user-folder 时，当前目录就是启动器的文件夹。
</translation>
    </message>
</context>
<context>
    <name>StoreEdits</name>
    <message>
        <source>已有名为“%1”的分类。</source>
        <translation>已有名为“%1”的分类。</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>显示</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>隐藏</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>UserFolder</name>
    <message>
        <source>cannot create %1: %2</source>
        <translation>无法创建 %1：%2</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
</context>
<context>
    <name>WindowFrame</name>
    <message>
        <source>隐藏</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot enter the folder %1</source>
        <translation>无法进入文件夹 %1</translation>
    </message>
    <message>
        <source>made %1 with the installed applications</source>
        <translation>已用已安装的应用程序建立 %1</translation>
    </message>
    <message>
        <source>added %1 applications and %2 categories to %3</source>
        <translation>已向 %3 添加 %1 个应用程序和 %2 个分类</translation>
    </message>
    <message>
        <source>cannot use %1 as the global shortcut: %2</source>
        <translation>无法用 %1 作全局快捷键：%2</translation>
    </message>
    <message>
        <source>the global shortcut is %1 (%2); the running launcher has read its setting again</source>
        <translation>全局快捷键为 %1（%2）；运行中的启动器已重新读取此设置</translation>
    </message>
    <message>
        <source>the global shortcut is %1 (%2)</source>
        <translation>全局快捷键为 %1（%2）</translation>
    </message>
    <message>
        <source>no running launcher answered the toggle request</source>
        <translation>没有运行中的启动器响应切换请求</translation>
    </message>
    <message>
        <source>no X display to show the launcher on (DISPLAY is not set)</source>
        <translation>没有可显示启动器的 X 显示（未设置 DISPLAY）</translation>
    </message>
    <message>
        <source>数据库已锁定，请关闭相应软件后再运行！</source>
        <translation>数据库已锁定，请关闭相应软件后再运行！</translation>
    </message>
    <message>
        <source>提醒</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>the Wayland compositor offers no layer shell and there is no X display (DISPLAY is not set)</source>
        <translation>Wayland 合成器不提供 layer shell，也没有 X 显示（未设置 DISPLAY）</translation>
    </message>
</context>
</TS>
