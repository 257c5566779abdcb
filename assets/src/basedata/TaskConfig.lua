local t={
		['0'] = {
		['id'] = 0,
		['intro'] = "完成5次普通关卡",
		['icon'] = "ui/resource/task/task0.png",
		['star'] = 1,
		['num'] = 5,
		['awardLiveness'] = 10,
		['gotoId'] = 100101,
		['awardCoin'] = 5000,
		['baseNum'] = 5,
	};
		['1'] = {
		['id'] = 1,
		['intro'] = "完成3次精英关卡",
		['icon'] = "ui/resource/task/task1.png",
		['star'] = 2,
		['num'] = 3,
		['awardLiveness'] = 15,
		['gotoId'] = 200101,
		['awardCoin'] = 5000,
		['baseNum'] = 3,
	};
		['2'] = {
		['id'] = 2,
		['intro'] = "进行5次竞技场挑战",
		['icon'] = "ui/resource/task/task2.png",
		['star'] = 3,
		['num'] = 5,
		['awardLiveness'] = 20,
		['gotoId'] = 20040,
		['awardCoin'] = 5000,
		['baseNum'] = 5,
	};
		['3'] = {
		['id'] = 3,
		['intro'] = "强化装备3次",
		['icon'] = "ui/resource/task/task3.png",
		['star'] = 4,
		['num'] = 3,
		['awardLiveness'] = 10,
		['gotoId'] = 20030,
		['awardCoin'] = 5000,
		['baseNum'] = 3,
	};
		['4'] = {
		['id'] = 4,
		['intro'] = "挑战无尽塔1次",
		['icon'] = "ui/resource/task/task4.png",
		['star'] = 5,
		['num'] = 1,
		['awardLiveness'] = 15,
		['gotoId'] = 20050,
		['awardCoin'] = 5000,
		['baseNum'] = 1,
	};
		['5'] = {
		['id'] = 5,
		['intro'] = "进行2次寻宝",
		['icon'] = "ui/resource/task/task5.png",
		['star'] = 1,
		['num'] = 2,
		['awardLiveness'] = 20,
		['gotoId'] = 20060,
		['awardCoin'] = 5000,
		['baseNum'] = 2,
	};
		['6'] = {
		['id'] = 6,
		['intro'] = "斩杀怪兽10次",
		['icon'] = "ui/resource/task/task6.png",
		['star'] = 2,
		['num'] = 10,
		['awardLiveness'] = 10,
		['gotoId'] = 20080,
		['awardCoin'] = 5000,
		['baseNum'] = 10,
	};
		['7'] = {
		['id'] = 7,
		['intro'] = "购买体力1次",
		['icon'] = "ui/resource/task/task7.png",
		['star'] = 3,
		['num'] = 1,
		['awardLiveness'] = 15,
		['gotoId'] = 20010,
		['awardCoin'] = 5000,
		['baseNum'] = 1,
	};
		['8'] = {
		['id'] = 8,
		['intro'] = "调整阵容1次",
		['icon'] = "ui/resource/task/task8.png",
		['star'] = 4,
		['num'] = 1,
		['awardLiveness'] = 20,
		['gotoId'] = 20070,
		['awardCoin'] = 5000,
		['baseNum'] = 1,
	};
		['9'] = {
		['id'] = 9,
		['intro'] = "进行1次幸运抽奖",
		['icon'] = "ui/resource/task/task9.png",
		['star'] = 5,
		['num'] = 1,
		['awardLiveness'] = 10,
		['gotoId'] = 20100,
		['awardCoin'] = 5000,
		['baseNum'] = 1,
	};
		['10'] = {
		['id'] = 10,
		['intro'] = "合成1次",
		['icon'] = "ui/resource/task/task10.png",
		['star'] = 1,
		['num'] = 1,
		['awardLiveness'] = 15,
		['gotoId'] = 20110,
		['awardCoin'] = 5000,
		['baseNum'] = 1,
	};
		['11'] = {
		['id'] = 11,
		['intro'] = "制作料理2次",
		['icon'] = "ui/resource/task/task11.png",
		['star'] = 2,
		['num'] = 2,
		['awardLiveness'] = 20,
		['gotoId'] = 20120,
		['awardCoin'] = 5000,
		['baseNum'] = 2,
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "TaskConfig") .. tostring(key)) end})
return t