local t={
		['1'] = {
		['id'] = 1,
		['dialogId'] = 1001,
		['order'] = 1,
		['content'] = "前方有敌人，准备战斗！",
		['resPath'] = "",
		['reversal'] = 1,
	};
		['2'] = {
		['id'] = 2,
		['dialogId'] = 1002,
		['order'] = 1,
		['content'] = "小心，它们很强！",
		['resPath'] = "ui/resource/cards/card50051.png",
		['reversal'] = 0,
	};
		['3'] = {
		['id'] = 3,
		['dialogId'] = 1003,
		['order'] = 1,
		['content'] = "快用怒气技能！",
		['resPath'] = "ui/resource/cards/card60011.png",
		['reversal'] = 1,
	};
		['4'] = {
		['id'] = 4,
		['dialogId'] = 1004,
		['order'] = 1,
		['content'] = "干得漂亮！",
		['resPath'] = "ui/resource/cards/card60021.png",
		['reversal'] = 0,
	};
		['5'] = {
		['id'] = 5,
		['dialogId'] = 1005,
		['order'] = 1,
		['content'] = "援军到了！",
		['resPath'] = "ui/resource/cards/card60031.png",
		['reversal'] = 1,
	};
		['6'] = {
		['id'] = 6,
		['dialogId'] = 1006,
		['order'] = 1,
		['content'] = "敌人的首领出现了。",
		['resPath'] = "ui/resource/cards/card70011.png",
		['reversal'] = 0,
	};
		['7'] = {
		['id'] = 7,
		['dialogId'] = 1007,
		['order'] = 1,
		['content'] = "坚持住！",
		['resPath'] = "ui/resource/cards/card70021.png",
		['reversal'] = 1,
	};
		['8'] = {
		['id'] = 8,
		['dialogId'] = 1008,
		['order'] = 1,
		['content'] = "我们赢定了。",
		['resPath'] = "ui/resource/cards/card30011.png",
		['reversal'] = 0,
	};
		['9'] = {
		['id'] = 9,
		['dialogId'] = 1009,
		['order'] = 1,
		['content'] = "最后一击！",
		['resPath'] = "ui/resource/cards/card30021.png",
		['reversal'] = 1,
	};
		['10'] = {
		['id'] = 10,
		['dialogId'] = 1010,
		['order'] = 1,
		['content'] = "胜利就在眼前！",
		['resPath'] = "ui/resource/cards/card40011.png",
		['reversal'] = 0,
	};
		['11'] = {
		['id'] = 11,
		['dialogId'] = 1011,
		['order'] = 1,
		['content'] = "战斗结束了。",
		['resPath'] = "",
		['reversal'] = 1,
	};
		['12'] = {
		['id'] = 12,
		['dialogId'] = 1012,
		['order'] = 1,
		['content'] = "辛苦了，训练师。",
		['resPath'] = "",
		['reversal'] = 0,
	};
		['13'] = {
		['id'] = 13,
		['dialogId'] = 2001,
		['order'] = 1,
		['content'] = "欢迎来到怪兽世界，训练师！",
		['resPath'] = "ui/resource/cards/card40011.png",
		['reversal'] = 0,
	};
		['14'] = {
		['id'] = 14,
		['dialogId'] = 2001,
		['order'] = 2,
		['content'] = "让我带你熟悉一下这里吧。",
		['resPath'] = "ui/resource/cards/card40011.png",
		['reversal'] = 0,
	};
		['15'] = {
		['id'] = 15,
		['dialogId'] = 2002,
		['order'] = 1,
		['content'] = "这里是第一章，先拿下第一关吧！",
		['resPath'] = "ui/resource/cards/card40011.png",
		['reversal'] = 1,
	};
		['16'] = {
		['id'] = 16,
		['dialogId'] = 2003,
		['order'] = 1,
		['content'] = "恭喜你获得了第一场胜利！",
		['resPath'] = "ui/resource/cards/card40011.png",
		['reversal'] = 0,
	};
		['17'] = {
		['id'] = 17,
		['dialogId'] = 2003,
		['order'] = 2,
		['content'] = "胜利会带来经验和金币。",
		['resPath'] = "",
		['reversal'] = 0,
	};
		['18'] = {
		['id'] = 18,
		['dialogId'] = 2004,
		['order'] = 1,
		['content'] = "接下来的冒险就交给你了，祝你好运！",
		['resPath'] = "ui/resource/cards/card40011.png",
		['reversal'] = 1,
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "DialogConfig") .. tostring(key)) end})
return t