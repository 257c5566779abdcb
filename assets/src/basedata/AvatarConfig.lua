local t={
		['101'] = {
		['id'] = 101,
		['sex'] = 1,
		['intro'] = "默认头像",
		['icon'] = "ui/resource/icon_item/icon_touxiang1.png",
	};
		['102'] = {
		['id'] = 102,
		['sex'] = 1,
		['intro'] = "训练师大赛冠军获得",
		['icon'] = "ui/resource/icon_item/icon_touxiang3.png",
	};
		['103'] = {
		['id'] = 103,
		['sex'] = 1,
		['intro'] = "王者争霸冠军获得",
		['icon'] = "ui/resource/icon_item/icon_touxiang5.png",
	};
		['201'] = {
		['id'] = 201,
		['sex'] = 2,
		['intro'] = "默认头像",
		['icon'] = "ui/resource/icon_item/icon_touxiang2.png",
	};
		['202'] = {
		['id'] = 202,
		['sex'] = 2,
		['intro'] = "训练师大赛冠军获得",
		['icon'] = "ui/resource/icon_item/icon_touxiang4.png",
	};
		['203'] = {
		['id'] = 203,
		['sex'] = 2,
		['intro'] = "王者争霸冠军获得",
		['icon'] = "ui/resource/icon_item/icon_touxiang6.png",
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "AvatarConfig") .. tostring(key)) end})
return t