<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ApplicationFolders</name>
    <message>
        <source>not a regular file</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>larger than %1</source>
        <translation>larger than %1</translation>
    </message>
</context>
<context>
    <name>BarEditor</name>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>删除分类“%1”和其中的 %2 个项目？
可以用“撤销删除”（Ctrl+Z）恢复。</source>
        <translation>Delete the category “%1” and all its entries (%2)?
Undo Delete (Ctrl+Z) brings them back.</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>窗口置顶</source>
        <translation>Stay on Top</translation>
    </message>
    <message>
        <source>退出时保存位置</source>
        <translation>Save Position on Exit</translation>
    </message>
    <message>
        <source>登录时启动</source>
        <translation>Start on Login</translation>
    </message>
    <message>
        <source>皮肤</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>DesktopApplications</name>
    <message>
        <source>skipped %1: %2</source>
        <translation>skipped %1: %2</translation>
    </message>
</context>
<context>
    <name>EntryPropertiesDialog</name>
    <message>
        <source>选择目标</source>
        <translation>Choose Target</translation>
    </message>
    <message>
        <source>浏览…</source>
        <translation>Browse…</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>目标</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>分类</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>浏览目标</source>
        <translation>Browse for the target</translation>
    </message>
    <message>
        <source>名称(&amp;N)：</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>目标(&amp;T)：</source>
        <translation>&amp;Target:</translation>
    </message>
    <message>
        <source>参数(&amp;P)：</source>
        <translation>&amp;Parameters:</translation>
    </message>
    <message>
        <source>分类(&amp;C)：</source>
        <translation>&amp;Category:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>GlobalShortcut</name>
    <message>
        <source>no key of the keyboard gives %1</source>
        <translation>no key of the keyboard gives %1</translation>
    </message>
    <message>
        <source>%1 is held by another program</source>
        <translation>%1 is held by another program</translation>
    </message>
    <message>
        <source>the X server refused to grab %1</source>
        <translation>the X server refused to grab %1</translation>
    </message>
</context>
<context>
    <name>ImportApplicationsDialog</name>
    <message>
        <source>%1（已添加）</source>
        <translation>%1 (added)</translation>
    </message>
    <message>
        <source>导入应用程序</source>
        <translation>Import Applications</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>搜索应用程序</source>
        <translation>Search applications</translation>
    </message>
    <message>
        <source>应用程序</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KeyChord</name>
    <message>
        <source>&apos;%1&apos; is no key combination</source>
        <translation>&apos;%1&apos; is no key combination</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a sequence of combinations; a shortcut is one</source>
        <translation>&apos;%1&apos; is a sequence of combinations; a shortcut is one</translation>
    </message>
    <message>
        <source>&apos;%1&apos; names no key a shortcut can use</source>
        <translation>&apos;%1&apos; names no key a shortcut can use</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: keypad keys cannot be a shortcut</source>
        <translation>&apos;%1&apos;: keypad keys cannot be a shortcut</translation>
    </message>
    <message>
        <source>&apos;%1&apos; would take a key away from typing: add Ctrl, Alt or Meta</source>
        <translation>&apos;%1&apos; would take a key away from typing: add Ctrl, Alt or Meta</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>文件不存在</source>
        <translation>The file does not exist</translation>
    </message>
    <message>
        <source>没有找到可以打开它的程序</source>
        <translation>No application was found to open it</translation>
    </message>
    <message>
        <source>打开它的程序未能完成</source>
        <translation>The application for it failed</translation>
    </message>
    <message>
        <source>%1 意外终止</source>
        <translation>%1 ended unexpectedly</translation>
    </message>
    <message>
        <source>%1 失败（退出状态 %2）</source>
        <translation>%1 failed (exit status %2)</translation>
    </message>
    <message>
        <source>此项没有目标</source>
        <translation>This entry has no target</translation>
    </message>
    <message>
        <source>找不到程序“%1”</source>
        <translation>The program “%1” was not found</translation>
    </message>
    <message>
        <source>没有安装打开它的程序（xdg-open 或 gio）</source>
        <translation>No program to open it is installed (xdg-open or gio)</translation>
    </message>
    <message>
        <source>没有安装桌面的设置程序</source>
        <translation>No desktop settings program is installed</translation>
    </message>
    <message>
        <source>“%1”不是可以启动的桌面文件</source>
        <translation>“%1” is not a desktop file that can be started</translation>
    </message>
</context>
<context>
    <name>LaunchNotice</name>
    <message>
        <source>无法打开“%1”：%2</source>
        <translation>Could not open “%1”: %2</translation>
    </message>
</context>
<context>
    <name>LauncherBar</name>
    <message>
        <source>启动栏</source>
        <translation>Launcher bar</translation>
    </message>
    <message>
        <source>新名称</source>
        <translation>New name</translation>
    </message>
    <message>
        <source>目标不存在：%1</source>
        <translation>Target not found: %1</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>没有结果</source>
        <translation>No matches</translation>
    </message>
    <message numerus="yes">
        <source>%n 个结果</source>
        <translation>
            <numerusform>%n match</numerusform>
            <numerusform>%n matches</numerusform>
        </translation>
    </message>
    <message>
        <source>%1，%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>查找结果</source>
        <translation>Matches</translation>
    </message>
</context>
<context>
    <name>LauncherShortcut</name>
    <message>
        <source>全局快捷键 %1 已被其他程序占用。</source>
        <translation>The global shortcut %1 is already taken by another program.</translation>
    </message>
    <message>
        <source>no global shortcut (%1): %2</source>
        <translation>no global shortcut (%1): %2</translation>
    </message>
</context>
<context>
    <name>LauncherWindow</name>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>属性…</source>
        <translation>Properties…</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>重命名分类</source>
        <translation>Rename Category</translation>
    </message>
    <message>
        <source>删除分类</source>
        <translation>Delete Category</translation>
    </message>
    <message>
        <source>新建分类</source>
        <translation>New Category</translation>
    </message>
    <message>
        <source>导入应用程序…</source>
        <translation>Import Applications…</translation>
    </message>
    <message>
        <source>撤销删除</source>
        <translation>Undo Delete</translation>
    </message>
    <message>
        <source>无法更改登录时启动（%1）：%2</source>
        <translation>Could not change Start on Login (%1): %2</translation>
    </message>
    <message>
        <source>no global shortcut on Wayland: bind &quot;tavrin --toggle&quot; to a key in the desktop&apos;s own shortcut settings</source>
        <translation>no global shortcut on Wayland: bind &quot;tavrin --toggle&quot; to a key in the desktop&apos;s own shortcut settings</translation>
    </message>
</context>
<context>
    <name>ShortcutSetting</name>
    <message>
        <source>cannot make the folder %1</source>
        <translation>cannot make the folder %1</translation>
    </message>
    <message>
        <source>cannot rewrite %1: not a regular file</source>
        <translation>cannot rewrite %1: not a regular file</translation>
    </message>
    <message>
        <source>cannot read %1: unreadable or larger than %2 KiB</source>
        <translation>cannot read %1: unreadable or larger than %2 KiB</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
</context>
<context>
    <name>SkinCatalogue</name>
    <message>
        <source>春草绿</source>
        <translation>Spring Green</translation>
    </message>
    <message>
        <source>动感兰</source>
        <translation>Vivid Blue</translation>
    </message>
    <message>
        <source>复古灰</source>
        <translation>Retro Gray</translation>
    </message>
    <message>
        <source>古典青</source>
        <translation>Classic Teal</translation>
    </message>
    <message>
        <source>冷艳紫</source>
        <translation>Cool Purple</translation>
    </message>
    <message>
        <source>落日黄</source>
        <translation>Sunset Yellow</translation>
    </message>
    <message>
        <source>玫瑰红</source>
        <translation>Rose Red</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unexpected argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--shortcut is given more than once.</source>
        <translation>--shortcut is given more than once.</translation>
    </message>
    <message>
        <source>--shortcut needs a key combination, such as Ctrl+Alt+Space, or none.</source>
        <translation>--shortcut needs a key combination, such as Ctrl+Alt+Space, or none.</translation>
    </message>
    <message>
        <source>Use only one of --show, --toggle, --shortcut and --import-applications.</source>
        <translation>Use only one of --show, --toggle, --shortcut and --import-applications.</translation>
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
        <translation>Usage: tavrin [--user-folder] [--show]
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
</translation>
    </message>
</context>
<context>
    <name>StoreEdits</name>
    <message>
        <source>已有名为“%1”的分类。</source>
        <translation>A category named “%1” already exists.</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>显示</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>隐藏</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>UserFolder</name>
    <message>
        <source>cannot create %1: %2</source>
        <translation>cannot create %1: %2</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>cannot create the folder %1</translation>
    </message>
</context>
<context>
    <name>WindowFrame</name>
    <message>
        <source>隐藏</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot enter the folder %1</source>
        <translation>cannot enter the folder %1</translation>
    </message>
    <message>
        <source>made %1 with the installed applications</source>
        <translation>made %1 with the installed applications</translation>
    </message>
    <message>
        <source>added %1 applications and %2 categories to %3</source>
        <translation>added %1 applications and %2 categories to %3</translation>
    </message>
    <message>
        <source>cannot use %1 as the global shortcut: %2</source>
        <translation>cannot use %1 as the global shortcut: %2</translation>
    </message>
    <message>
        <source>the global shortcut is %1 (%2); the running launcher has read its setting again</source>
        <translation>the global shortcut is %1 (%2); the running launcher has read its setting again</translation>
    </message>
    <message>
        <source>the global shortcut is %1 (%2)</source>
        <translation>the global shortcut is %1 (%2)</translation>
    </message>
    <message>
        <source>no running launcher answered the toggle request</source>
        <translation>no running launcher answered the toggle request</translation>
    </message>
    <message>
        <source>no X display to show the launcher on (DISPLAY is not set)</source>
        <translation>no X display to show the launcher on (DISPLAY is not set)</translation>
    </message>
    <message>
        <source>数据库已锁定，请关闭相应软件后再运行！</source>
        <translation>The database is locked. Close the program that is using it, then start Tavrin again.</translation>
    </message>
    <message>
        <source>提醒</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>the Wayland compositor offers no layer shell and there is no X display (DISPLAY is not set)</source>
        <translation>the Wayland compositor offers no layer shell and there is no X display (DISPLAY is not set)</translation>
    </message>
</context>
</TS>
