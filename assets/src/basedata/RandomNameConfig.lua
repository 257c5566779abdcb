local t={
		['1'] = {
		['id'] = 1,
		['sex'] = 1,
		['firstName'] = "李",
		['lastName'] = "强",
	};
		['2'] = {
		['id'] = 2,
		['sex'] = 1,
		['firstName'] = "王",
		['lastName'] = "伟",
	};
		['3'] = {
		['id'] = 3,
		['sex'] = 1,
		['firstName'] = "张",
		['lastName'] = "磊",
	};
		['4'] = {
		['id'] = 4,
		['sex'] = 1,
		['firstName'] = "刘",
		['lastName'] = "军",
	};
		['5'] = {
		['id'] = 5,
		['sex'] = 1,
		['firstName'] = "陈",
		['lastName'] = "勇",
	};
		['6'] = {
		['id'] = 6,
		['sex'] = 1,
		['firstName'] = "杨",
		['lastName'] = "杰",
	};
		['7'] = {
		['id'] = 7,
		['sex'] = 1,
		['firstName'] = "赵",
		['lastName'] = "涛",
	};
		['8'] = {
		['id'] = 8,
		['sex'] = 1,
		['firstName'] = "黄",
		['lastName'] = "明",
	};
		['9'] = {
		['id'] = 9,
		['sex'] = 1,
		['firstName'] = "周",
		['lastName'] = "超",
	};
		['10'] = {
		['id'] = 10,
		['sex'] = 1,
		['firstName'] = "吴",
		['lastName'] = "斌",
	};
		['11'] = {
		['id'] = 11,
		['sex'] = 1,
		['firstName'] = "李",
		['lastName'] = "浩",
	};
		['12'] = {
		['id'] = 12,
		['sex'] = 1,
		['firstName'] = "王",
		['lastName'] = "宇",
	};
		['13'] = {
		['id'] = 13,
		['sex'] = 2,
		['firstName'] = "李",
		['lastName'] = "娜",
	};
		['14'] = {
		['id'] = 14,
		['sex'] = 2,
		['firstName'] = "王",
		['lastName'] = "静",
	};
		['15'] = {
		['id'] = 15,
		['sex'] = 2,
		['firstName'] = "张",
		['lastName'] = "丽",
	};
		['16'] = {
		['id'] = 16,
		['sex'] = 2,
		['firstName'] = "刘",
		['lastName'] = "敏",
	};
		['17'] = {
		['id'] = 17,
		['sex'] = 2,
		['firstName'] = "陈",
		['lastName'] = "婷",
	};
		['18'] = {
		['id'] = 18,
		['sex'] = 2,
		['firstName'] = "杨",
		['lastName'] = "雪",
	};
		['19'] = {
		['id'] = 19,
		['sex'] = 2,
		['firstName'] = "赵",
		['lastName'] = "琳",
	};
		['20'] = {
		['id'] = 20,
		['sex'] = 2,
		['firstName'] = "黄",
		['lastName'] = "洁",
	};
		['21'] = {
		['id'] = 21,
		['sex'] = 2,
		['firstName'] = "周",
		['lastName'] = "颖",
	};
		['22'] = {
		['id'] = 22,
		['sex'] = 2,
		['firstName'] = "吴",
		['lastName'] = "倩",
	};
		['23'] = {
		['id'] = 23,
		['sex'] = 2,
		['firstName'] = "李",
		['lastName'] = "萍",
	};
		['24'] = {
		['id'] = 24,
		['sex'] = 2,
		['firstName'] = "王",
		['lastName'] = "月",
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "RandomNameConfig") .. tostring(key)) end})
return t