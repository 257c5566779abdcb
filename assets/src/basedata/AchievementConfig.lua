local t={
		['1'] = {
		['id'] = 1,
		['type'] = 1,
		['value'] = 100,
		['intro'] = "累计获得100钻石",
		['icon'] = "ui/resource/task/achievement1.png",
		['awardMoney'] = 20,
	};
		['2'] = {
		['id'] = 2,
		['type'] = 1,
		['value'] = 1000,
		['intro'] = "累计获得1000钻石",
		['icon'] = "ui/resource/task/achievement1.png",
		['awardMoney'] = 30,
	};
		['3'] = {
		['id'] = 3,
		['type'] = 1,
		['value'] = 10000,
		['intro'] = "累计获得10000钻石",
		['icon'] = "ui/resource/task/achievement1.png",
		['awardMoney'] = 40,
	};
		['4'] = {
		['id'] = 4,
		['type'] = 2,
		['value'] = 10,
		['intro'] = "累计获得10件装备",
		['icon'] = "ui/resource/task/achievement2.png",
		['awardMoney'] = 50,
	};
		['5'] = {
		['id'] = 5,
		['type'] = 2,
		['value'] = 50,
		['intro'] = "累计获得50件装备",
		['icon'] = "ui/resource/task/achievement2.png",
		['awardMoney'] = 10,
	};
		['6'] = {
		['id'] = 6,
		['type'] = 2,
		['value'] = 200,
		['intro'] = "累计获得200件装备",
		['icon'] = "ui/resource/task/achievement2.png",
		['awardMoney'] = 20,
	};
		['7'] = {
		['id'] = 7,
		['type'] = 9,
		['value'] = 10,
		['intro'] = "累计点金10次",
		['icon'] = "ui/resource/task/achievement9.png",
		['awardMoney'] = 30,
	};
		['8'] = {
		['id'] = 8,
		['type'] = 9,
		['value'] = 100,
		['intro'] = "累计点金100次",
		['icon'] = "ui/resource/task/achievement9.png",
		['awardMoney'] = 40,
	};
		['9'] = {
		['id'] = 9,
		['type'] = 10,
		['value'] = 100000,
		['intro'] = "累计获得100000金币",
		['icon'] = "ui/resource/task/achievement10.png",
		['awardMoney'] = 50,
	};
		['10'] = {
		['id'] = 10,
		['type'] = 10,
		['value'] = 1000000,
		['intro'] = "累计获得1000000金币",
		['icon'] = "ui/resource/task/achievement10.png",
		['awardMoney'] = 10,
	};
		['11'] = {
		['id'] = 11,
		['type'] = 11,
		['value'] = 5,
		['intro'] = "获得5个伙伴",
		['icon'] = "ui/resource/task/achievement11.png",
		['awardMoney'] = 20,
	};
		['12'] = {
		['id'] = 12,
		['type'] = 11,
		['value'] = 20,
		['intro'] = "获得20个伙伴",
		['icon'] = "ui/resource/task/achievement11.png",
		['awardMoney'] = 30,
	};
		['13'] = {
		['id'] = 13,
		['type'] = 12,
		['value'] = 1,
		['intro'] = "获得1个五星伙伴",
		['icon'] = "ui/resource/task/achievement12.png",
		['awardMoney'] = 40,
	};
		['14'] = {
		['id'] = 14,
		['type'] = 12,
		['value'] = 5,
		['intro'] = "获得5个五星伙伴",
		['icon'] = "ui/resource/task/achievement12.png",
		['awardMoney'] = 50,
	};
		['15'] = {
		['id'] = 15,
		['type'] = 20,
		['value'] = 10,
		['intro'] = "通过10个关卡",
		['icon'] = "ui/resource/task/achievement20.png",
		['awardMoney'] = 10,
	};
		['16'] = {
		['id'] = 16,
		['type'] = 20,
		['value'] = 50,
		['intro'] = "通过50个关卡",
		['icon'] = "ui/resource/task/achievement20.png",
		['awardMoney'] = 20,
	};
		['17'] = {
		['id'] = 17,
		['type'] = 20,
		['value'] = 100,
		['intro'] = "通过100个关卡",
		['icon'] = "ui/resource/task/achievement20.png",
		['awardMoney'] = 30,
	};
		['18'] = {
		['id'] = 18,
		['type'] = 23,
		['value'] = 10,
		['intro'] = "参加10次竞技场",
		['icon'] = "ui/resource/task/achievement23.png",
		['awardMoney'] = 40,
	};
		['19'] = {
		['id'] = 19,
		['type'] = 23,
		['value'] = 100,
		['intro'] = "参加100次竞技场",
		['icon'] = "ui/resource/task/achievement23.png",
		['awardMoney'] = 50,
	};
		['20'] = {
		['id'] = 20,
		['type'] = 24,
		['value'] = 10000,
		['intro'] = "战斗力达到10000",
		['icon'] = "ui/resource/task/achievement24.png",
		['awardMoney'] = 10,
	};
		['21'] = {
		['id'] = 21,
		['type'] = 24,
		['value'] = 100000,
		['intro'] = "战斗力达到100000",
		['icon'] = "ui/resource/task/achievement24.png",
		['awardMoney'] = 20,
	};
		['22'] = {
		['id'] = 22,
		['type'] = 24,
		['value'] = 1000000,
		['intro'] = "战斗力达到1000000",
		['icon'] = "ui/resource/task/achievement24.png",
		['awardMoney'] = 30,
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "AchievementConfig") .. tostring(key)) end})
return t