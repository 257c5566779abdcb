local t={
		['1'] = {
		['id'] = 1,
		['name'] = "金币副本",
		['icon'] = "ui/resource/icon_item/item1001.png",
		['monsterIcon'] = "ui/resource/cards/card40031.png",
		['openingTimeIntro'] = "每周一、三、五开放",
		['openingTime'] = "1;3;5",
		['randomWord'] = "",
	};
		['2'] = {
		['id'] = 2,
		['name'] = "经验副本",
		['icon'] = "ui/resource/icon_item/item1002.png",
		['monsterIcon'] = "ui/resource/cards/card40041.png",
		['openingTimeIntro'] = "每周二、四、六开放",
		['openingTime'] = "2;4;6",
		['randomWord'] = "1006;1007;1008",
	};
		['3'] = {
		['id'] = 3,
		['name'] = "材料副本",
		['icon'] = "ui/resource/icon_item/item1003.png",
		['monsterIcon'] = "ui/resource/cards/card50011.png",
		['openingTimeIntro'] = "每天开放",
		['openingTime'] = "1;2;3;4;5;6;7",
		['randomWord'] = "",
	};
		['4'] = {
		['id'] = 4,
		['name'] = "怪兽副本",
		['icon'] = "ui/resource/icon_item/item1004.png",
		['monsterIcon'] = "ui/resource/cards/card50021.png",
		['openingTimeIntro'] = "每周日开放",
		['openingTime'] = "7",
		['randomWord'] = "1006;1007;1008",
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "BaseDuplicateConfig") .. tostring(key)) end})
return t