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
		['order'] = 2,
		['content'] = "让我带你熟悉一下这里吧。",
		['resPath'] = "",
		['reversal'] = 0,
	};
		['14'] = {
		['id'] = 14,
		['dialogId'] = 2001,
		['order'] = 1,
		['content'] = "欢迎来到怪兽世界，训练师！",
		['resPath'] = "",
		['reversal'] = 0,
	};
		['15'] = {
		['id'] = 15,
		['dialogId'] = 2002,
		['order'] = 1,
		['content'] = "点击战斗，开始你的冒险。",
		['resPath'] = "",
		['reversal'] = 0,
	};
		['16'] = {
		['id'] = 16,
		['dialogId'] = 2003,
		['order'] = 1,
		['content'] = "恭喜你获得了第一场胜利！",
		['resPath'] = "",
		['reversal'] = 0,
	};
		['17'] = {
		['id'] = 17,
		['dialogId'] = 2004,
		['order'] = 1,
		['content'] = "来看看你的怪兽阵容吧。",
		['resPath'] = "",
		['reversal'] = 0,
	};
		['18'] = {
		['id'] = 18,
		['dialogId'] = 2005,
		['order'] = 1,
		['content'] = "把新伙伴放上阵吧。",
		['resPath'] = "",
		['reversal'] = 0,
	};
		['19'] = {
		['id'] = 19,
		['dialogId'] = 2006,
		['order'] = 1,
		['content'] = "商店里有很多好东西。",
		['resPath'] = "",
		['reversal'] = 0,
	};
		['20'] = {
		['id'] = 20,
		['dialogId'] = 2007,
		['order'] = 1,
		['content'] = "记得常来逛逛。",
		['resPath'] = "",
		['reversal'] = 0,
	};
		['21'] = {
		['id'] = 21,
		['dialogId'] = 2008,
		['order'] = 1,
		['content'] = "装备可以强化，让怪兽更强。",
		['resPath'] = "",
		['reversal'] = 0,
	};
		['22'] = {
		['id'] = 22,
		['dialogId'] = 2009,
		['order'] = 1,
		['content'] = "强化成功！",
		['resPath'] = "",
		['reversal'] = 0,
	};
		['23'] = {
		['id'] = 23,
		['dialogId'] = 2010,
		['order'] = 1,
		['content'] = "冒险中有许多玩法等着你。",
		['resPath'] = "",
		['reversal'] = 0,
	};
		['24'] = {
		['id'] = 24,
		['dialogId'] = 2011,
		['order'] = 1,
		['content'] = "竞技场里可以和其他训练师对战。",
		['resPath'] = "",
		['reversal'] = 0,
	};
		['25'] = {
		['id'] = 25,
		['dialogId'] = 2012,
		['order'] = 1,
		['content'] = "去冒险吧！",
		['resPath'] = "",
		['reversal'] = 0,
	};
		['26'] = {
		['id'] = 26,
		['dialogId'] = 2013,
		['order'] = 1,
		['content'] = "你已经掌握了基本玩法。",
		['resPath'] = "",
		['reversal'] = 0,
	};
		['27'] = {
		['id'] = 27,
		['dialogId'] = 2014,
		['order'] = 2,
		['content'] = "别忘了领取活跃宝箱。",
		['resPath'] = "",
		['reversal'] = 0,
	};
		['28'] = {
		['id'] = 28,
		['dialogId'] = 2014,
		['order'] = 1,
		['content'] = "每天完成任务可以获得奖励。",
		['resPath'] = "",
		['reversal'] = 0,
	};
		['29'] = {
		['id'] = 29,
		['dialogId'] = 2015,
		['order'] = 1,
		['content'] = "加入公会，和朋友一起变强。",
		['resPath'] = "",
		['reversal'] = 0,
	};
		['30'] = {
		['id'] = 30,
		['dialogId'] = 2016,
		['order'] = 1,
		['content'] = "祝你成为最强的训练师！",
		['resPath'] = "",
		['reversal'] = 0,
	};
		['31'] = {
		['id'] = 31,
		['dialogId'] = 2017,
		['order'] = 1,
		['content'] = "新手引导结束。",
		['resPath'] = "",
		['reversal'] = 0,
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "DialogConfig") .. tostring(key)) end})
return t