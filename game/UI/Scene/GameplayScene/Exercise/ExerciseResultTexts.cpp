#include "game/UI/Scene/GameplayScene/Exercise/ExerciseResultTexts.h"

namespace Oskelt::ExerciseResultTexts {

const std::vector<std::string>& Tips()
{
    static const std::vector<std::string> texts = {
        "小贴士：读题时先圈出关键词，比如“主要”“根本”“直接”，答案往往就藏在这些词里。",
        "小贴士：历史题先定时间，再定地点，最后看人物和事件，线索会清楚很多。",
        "小贴士：地理题离不开地图，记住经纬度和海陆位置，很多问题就迎刃而解。",
        "小贴士：排除法是选择题的好朋友，先划掉明显错误的选项，再比较剩下的。",
        "小贴士：错题本比新题更有价值，隔几天再做一遍，才算真正掌握。",
        "小贴士：遇到拿不准的题先做标记，做完整套再回头看，别让一道题拖住全局。",
    };
    return texts;
}

const std::vector<std::string>& AllRight()
{
    static const std::vector<std::string> texts = {
        "<color=#6022FF>全对！</color>看来课本已经被你翻得滚瓜烂熟了。",
        "<color=#6022FF>满分！</color>这份答卷可以直接贴在教室后面的光荣榜上。",
        "一题不错，老师批卷的时候大概会多看你两眼。",
    };
    return texts;
}

const std::vector<std::string>& AllNoDo()
{
    static const std::vector<std::string> texts = {
        "一道题都没有作答……交白卷可不是什么潇洒的事。",
        "试卷还是崭新的。下次至少先蒙一个吧？",
    };
    return texts;
}

const std::vector<std::string>& NoDo()
{
    static const std::vector<std::string> texts = {
        "还有题目空着没写。就算没把握，也别让答题卡留白。",
        "有几道题被跳过了。时间够的话，回头再想一想会更好。",
    };
    return texts;
}

const std::vector<std::string>& AllWrong()
{
    static const std::vector<std::string> texts = {
        "全部答错了……没关系，把错题弄明白，下次就是你的主场。",
        "这次一题也没对上。先别灰心，看看提示里的思路吧。",
    };
    return texts;
}

const std::vector<std::string>& Others()
{
    static const std::vector<std::string> texts = {
        "对了一部分，基础还在，再把薄弱的地方补一补。",
        "有对有错，离满分只差一点细心。",
        "成绩还不错，错的那几道值得再琢磨一下。",
    };
    return texts;
}

}  // namespace Oskelt::ExerciseResultTexts
