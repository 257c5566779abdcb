local t={
		['1011'] = {
		['id'] = 1011,
		['monsterId'] = 4003,
		['stage'] = 1,
		['keyValues'] = "104:10;105:100",
		['weight'] = 1,
	};
		['1012'] = {
		['id'] = 1012,
		['monsterId'] = 4003,
		['stage'] = 2,
		['keyValues'] = "104:20;105:200",
		['weight'] = 1,
	};
		['1021'] = {
		['id'] = 1021,
		['monsterId'] = 4004,
		['stage'] = 1,
		['keyValues'] = "104:10;105:100",
		['weight'] = 1,
	};
		['1022'] = {
		['id'] = 1022,
		['monsterId'] = 4004,
		['stage'] = 2,
		['keyValues'] = "104:20;105:200",
		['weight'] = 1,
	};
		['1023'] = {
		['id'] = 1023,
		['monsterId'] = 4004,
		['stage'] = 3,
		['keyValues'] = "104:30;105:300",
		['weight'] = 1,
	};
		['1031'] = {
		['id'] = 1031,
		['monsterId'] = 5001,
		['stage'] = 1,
		['keyValues'] = "104:10;105:100",
		['weight'] = 1,
	};
		['1032'] = {
		['id'] = 1032,
		['monsterId'] = 5001,
		['stage'] = 2,
		['keyValues'] = "104:20;105:200",
		['weight'] = 1,
	};
		['1033'] = {
		['id'] = 1033,
		['monsterId'] = 5001,
		['stage'] = 3,
		['keyValues'] = "104:30;105:300",
		['weight'] = 1,
	};
		['1034'] = {
		['id'] = 1034,
		['monsterId'] = 5001,
		['stage'] = 4,
		['keyValues'] = "104:40;105:400",
		['weight'] = 1,
	};
		['1041'] = {
		['id'] = 1041,
		['monsterId'] = 5002,
		['stage'] = 1,
		['keyValues'] = "104:10;105:100",
		['weight'] = 1,
	};
		['1051'] = {
		['id'] = 1051,
		['monsterId'] = 5003,
		['stage'] = 1,
		['keyValues'] = "104:10;105:100",
		['weight'] = 1,
	};
		['1052'] = {
		['id'] = 1052,
		['monsterId'] = 5003,
		['stage'] = 2,
		['keyValues'] = "104:20;105:200",
		['weight'] = 1,
	};
		['1061'] = {
		['id'] = 1061,
		['monsterId'] = 5004,
		['stage'] = 1,
		['keyValues'] = "104:10;105:100",
		['weight'] = 1,
	};
		['1062'] = {
		['id'] = 1062,
		['monsterId'] = 5004,
		['stage'] = 2,
		['keyValues'] = "104:20;105:200",
		['weight'] = 1,
	};
		['1063'] = {
		['id'] = 1063,
		['monsterId'] = 5004,
		['stage'] = 3,
		['keyValues'] = "104:30;105:300",
		['weight'] = 1,
	};
		['1071'] = {
		['id'] = 1071,
		['monsterId'] = 5005,
		['stage'] = 1,
		['keyValues'] = "104:10;105:100",
		['weight'] = 1,
	};
		['1072'] = {
		['id'] = 1072,
		['monsterId'] = 5005,
		['stage'] = 2,
		['keyValues'] = "104:20;105:200",
		['weight'] = 1,
	};
		['1073'] = {
		['id'] = 1073,
		['monsterId'] = 5005,
		['stage'] = 3,
		['keyValues'] = "104:30;105:300",
		['weight'] = 1,
	};
		['1074'] = {
		['id'] = 1074,
		['monsterId'] = 5005,
		['stage'] = 4,
		['keyValues'] = "104:40;105:400",
		['weight'] = 1,
	};
		['1081'] = {
		['id'] = 1081,
		['monsterId'] = 6001,
		['stage'] = 1,
		['keyValues'] = "104:10;105:100",
		['weight'] = 1,
	};
		['1091'] = {
		['id'] = 1091,
		['monsterId'] = 6002,
		['stage'] = 1,
		['keyValues'] = "104:10;105:100",
		['weight'] = 1,
	};
		['1092'] = {
		['id'] = 1092,
		['monsterId'] = 6002,
		['stage'] = 2,
		['keyValues'] = "104:20;105:200",
		['weight'] = 1,
	};
		['1101'] = {
		['id'] = 1101,
		['monsterId'] = 6003,
		['stage'] = 1,
		['keyValues'] = "104:10;105:100",
		['weight'] = 1,
	};
		['1102'] = {
		['id'] = 1102,
		['monsterId'] = 6003,
		['stage'] = 2,
		['keyValues'] = "104:20;105:200",
		['weight'] = 1,
	};
		['1103'] = {
		['id'] = 1103,
		['monsterId'] = 6003,
		['stage'] = 3,
		['keyValues'] = "104:30;105:300",
		['weight'] = 1,
	};
		['1111'] = {
		['id'] = 1111,
		['monsterId'] = 7001,
		['stage'] = 1,
		['keyValues'] = "104:10;105:100",
		['weight'] = 1,
	};
		['1112'] = {
		['id'] = 1112,
		['monsterId'] = 7001,
		['stage'] = 2,
		['keyValues'] = "104:20;105:200",
		['weight'] = 1,
	};
		['1113'] = {
		['id'] = 1113,
		['monsterId'] = 7001,
		['stage'] = 3,
		['keyValues'] = "104:30;105:300",
		['weight'] = 1,
	};
		['1114'] = {
		['id'] = 1114,
		['monsterId'] = 7001,
		['stage'] = 4,
		['keyValues'] = "104:40;105:400",
		['weight'] = 1,
	};
		['1121'] = {
		['id'] = 1121,
		['monsterId'] = 7002,
		['stage'] = 1,
		['keyValues'] = "104:10;105:100",
		['weight'] = 1,
	};
		['1131'] = {
		['id'] = 1131,
		['monsterId'] = 3001,
		['stage'] = 1,
		['keyValues'] = "104:10;105:100",
		['weight'] = 1,
	};
		['1132'] = {
		['id'] = 1132,
		['monsterId'] = 3001,
		['stage'] = 2,
		['keyValues'] = "104:20;105:200",
		['weight'] = 1,
	};
		['1141'] = {
		['id'] = 1141,
		['monsterId'] = 3002,
		['stage'] = 1,
		['keyValues'] = "104:10;105:100",
		['weight'] = 1,
	};
		['1142'] = {
		['id'] = 1142,
		['monsterId'] = 3002,
		['stage'] = 2,
		['keyValues'] = "104:20;105:200",
		['weight'] = 1,
	};
		['1143'] = {
		['id'] = 1143,
		['monsterId'] = 3002,
		['stage'] = 3,
		['keyValues'] = "104:30;105:300",
		['weight'] = 1,
	};
		['1151'] = {
		['id'] = 1151,
		['monsterId'] = 4001,
		['stage'] = 1,
		['keyValues'] = "104:10;105:100",
		['weight'] = 1,
	};
		['1152'] = {
		['id'] = 1152,
		['monsterId'] = 4001,
		['stage'] = 2,
		['keyValues'] = "104:20;105:200",
		['weight'] = 1,
	};
		['1153'] = {
		['id'] = 1153,
		['monsterId'] = 4001,
		['stage'] = 3,
		['keyValues'] = "104:30;105:300",
		['weight'] = 1,
	};
		['1154'] = {
		['id'] = 1154,
		['monsterId'] = 4001,
		['stage'] = 4,
		['keyValues'] = "104:40;105:400",
		['weight'] = 1,
	};
		['2011'] = {
		['id'] = 2011,
		['monsterId'] = 5002,
		['stage'] = 1,
		['keyValues'] = "104:20;105:200",
		['weight'] = 1,
	};
		['2012'] = {
		['id'] = 2012,
		['monsterId'] = 5002,
		['stage'] = 2,
		['keyValues'] = "104:40;105:400",
		['weight'] = 1,
	};
		['2021'] = {
		['id'] = 2021,
		['monsterId'] = 5003,
		['stage'] = 1,
		['keyValues'] = "104:20;105:200",
		['weight'] = 1,
	};
		['2022'] = {
		['id'] = 2022,
		['monsterId'] = 5003,
		['stage'] = 2,
		['keyValues'] = "104:40;105:400",
		['weight'] = 1,
	};
		['2023'] = {
		['id'] = 2023,
		['monsterId'] = 5003,
		['stage'] = 3,
		['keyValues'] = "104:60;105:600",
		['weight'] = 1,
	};
		['2031'] = {
		['id'] = 2031,
		['monsterId'] = 5004,
		['stage'] = 1,
		['keyValues'] = "104:20;105:200",
		['weight'] = 1,
	};
		['2032'] = {
		['id'] = 2032,
		['monsterId'] = 5004,
		['stage'] = 2,
		['keyValues'] = "104:40;105:400",
		['weight'] = 1,
	};
		['2033'] = {
		['id'] = 2033,
		['monsterId'] = 5004,
		['stage'] = 3,
		['keyValues'] = "104:60;105:600",
		['weight'] = 1,
	};
		['2034'] = {
		['id'] = 2034,
		['monsterId'] = 5004,
		['stage'] = 4,
		['keyValues'] = "104:80;105:800",
		['weight'] = 1,
	};
		['2041'] = {
		['id'] = 2041,
		['monsterId'] = 5005,
		['stage'] = 1,
		['keyValues'] = "104:20;105:200",
		['weight'] = 1,
	};
		['2051'] = {
		['id'] = 2051,
		['monsterId'] = 6001,
		['stage'] = 1,
		['keyValues'] = "104:20;105:200",
		['weight'] = 1,
	};
		['2052'] = {
		['id'] = 2052,
		['monsterId'] = 6001,
		['stage'] = 2,
		['keyValues'] = "104:40;105:400",
		['weight'] = 1,
	};
		['2061'] = {
		['id'] = 2061,
		['monsterId'] = 6002,
		['stage'] = 1,
		['keyValues'] = "104:20;105:200",
		['weight'] = 1,
	};
		['2062'] = {
		['id'] = 2062,
		['monsterId'] = 6002,
		['stage'] = 2,
		['keyValues'] = "104:40;105:400",
		['weight'] = 1,
	};
		['2063'] = {
		['id'] = 2063,
		['monsterId'] = 6002,
		['stage'] = 3,
		['keyValues'] = "104:60;105:600",
		['weight'] = 1,
	};
		['2071'] = {
		['id'] = 2071,
		['monsterId'] = 6003,
		['stage'] = 1,
		['keyValues'] = "104:20;105:200",
		['weight'] = 1,
	};
		['2072'] = {
		['id'] = 2072,
		['monsterId'] = 6003,
		['stage'] = 2,
		['keyValues'] = "104:40;105:400",
		['weight'] = 1,
	};
		['2073'] = {
		['id'] = 2073,
		['monsterId'] = 6003,
		['stage'] = 3,
		['keyValues'] = "104:60;105:600",
		['weight'] = 1,
	};
		['2074'] = {
		['id'] = 2074,
		['monsterId'] = 6003,
		['stage'] = 4,
		['keyValues'] = "104:80;105:800",
		['weight'] = 1,
	};
		['2081'] = {
		['id'] = 2081,
		['monsterId'] = 7001,
		['stage'] = 1,
		['keyValues'] = "104:20;105:200",
		['weight'] = 1,
	};
		['2091'] = {
		['id'] = 2091,
		['monsterId'] = 7002,
		['stage'] = 1,
		['keyValues'] = "104:20;105:200",
		['weight'] = 1,
	};
		['2092'] = {
		['id'] = 2092,
		['monsterId'] = 7002,
		['stage'] = 2,
		['keyValues'] = "104:40;105:400",
		['weight'] = 1,
	};
		['2101'] = {
		['id'] = 2101,
		['monsterId'] = 3001,
		['stage'] = 1,
		['keyValues'] = "104:20;105:200",
		['weight'] = 1,
	};
		['2102'] = {
		['id'] = 2102,
		['monsterId'] = 3001,
		['stage'] = 2,
		['keyValues'] = "104:40;105:400",
		['weight'] = 1,
	};
		['2103'] = {
		['id'] = 2103,
		['monsterId'] = 3001,
		['stage'] = 3,
		['keyValues'] = "104:60;105:600",
		['weight'] = 1,
	};
		['2111'] = {
		['id'] = 2111,
		['monsterId'] = 3002,
		['stage'] = 1,
		['keyValues'] = "104:20;105:200",
		['weight'] = 1,
	};
		['2112'] = {
		['id'] = 2112,
		['monsterId'] = 3002,
		['stage'] = 2,
		['keyValues'] = "104:40;105:400",
		['weight'] = 1,
	};
		['2113'] = {
		['id'] = 2113,
		['monsterId'] = 3002,
		['stage'] = 3,
		['keyValues'] = "104:60;105:600",
		['weight'] = 1,
	};
		['2114'] = {
		['id'] = 2114,
		['monsterId'] = 3002,
		['stage'] = 4,
		['keyValues'] = "104:80;105:800",
		['weight'] = 1,
	};
		['2121'] = {
		['id'] = 2121,
		['monsterId'] = 4001,
		['stage'] = 1,
		['keyValues'] = "104:20;105:200",
		['weight'] = 1,
	};
		['2131'] = {
		['id'] = 2131,
		['monsterId'] = 4002,
		['stage'] = 1,
		['keyValues'] = "104:20;105:200",
		['weight'] = 1,
	};
		['2132'] = {
		['id'] = 2132,
		['monsterId'] = 4002,
		['stage'] = 2,
		['keyValues'] = "104:40;105:400",
		['weight'] = 1,
	};
		['2141'] = {
		['id'] = 2141,
		['monsterId'] = 4003,
		['stage'] = 1,
		['keyValues'] = "104:20;105:200",
		['weight'] = 1,
	};
		['2142'] = {
		['id'] = 2142,
		['monsterId'] = 4003,
		['stage'] = 2,
		['keyValues'] = "104:40;105:400",
		['weight'] = 1,
	};
		['2143'] = {
		['id'] = 2143,
		['monsterId'] = 4003,
		['stage'] = 3,
		['keyValues'] = "104:60;105:600",
		['weight'] = 1,
	};
		['2151'] = {
		['id'] = 2151,
		['monsterId'] = 4004,
		['stage'] = 1,
		['keyValues'] = "104:20;105:200",
		['weight'] = 1,
	};
		['2152'] = {
		['id'] = 2152,
		['monsterId'] = 4004,
		['stage'] = 2,
		['keyValues'] = "104:40;105:400",
		['weight'] = 1,
	};
		['2153'] = {
		['id'] = 2153,
		['monsterId'] = 4004,
		['stage'] = 3,
		['keyValues'] = "104:60;105:600",
		['weight'] = 1,
	};
		['2154'] = {
		['id'] = 2154,
		['monsterId'] = 4004,
		['stage'] = 4,
		['keyValues'] = "104:80;105:800",
		['weight'] = 1,
	};
		['3011'] = {
		['id'] = 3011,
		['monsterId'] = 5005,
		['stage'] = 1,
		['keyValues'] = "104:30;105:300",
		['weight'] = 1,
	};
		['3012'] = {
		['id'] = 3012,
		['monsterId'] = 5005,
		['stage'] = 2,
		['keyValues'] = "104:60;105:600",
		['weight'] = 1,
	};
		['3021'] = {
		['id'] = 3021,
		['monsterId'] = 6001,
		['stage'] = 1,
		['keyValues'] = "104:30;105:300",
		['weight'] = 1,
	};
		['3022'] = {
		['id'] = 3022,
		['monsterId'] = 6001,
		['stage'] = 2,
		['keyValues'] = "104:60;105:600",
		['weight'] = 1,
	};
		['3023'] = {
		['id'] = 3023,
		['monsterId'] = 6001,
		['stage'] = 3,
		['keyValues'] = "104:90;105:900",
		['weight'] = 1,
	};
		['3031'] = {
		['id'] = 3031,
		['monsterId'] = 6002,
		['stage'] = 1,
		['keyValues'] = "104:30;105:300",
		['weight'] = 1,
	};
		['3032'] = {
		['id'] = 3032,
		['monsterId'] = 6002,
		['stage'] = 2,
		['keyValues'] = "104:60;105:600",
		['weight'] = 1,
	};
		['3033'] = {
		['id'] = 3033,
		['monsterId'] = 6002,
		['stage'] = 3,
		['keyValues'] = "104:90;105:900",
		['weight'] = 1,
	};
		['3034'] = {
		['id'] = 3034,
		['monsterId'] = 6002,
		['stage'] = 4,
		['keyValues'] = "104:120;105:1200",
		['weight'] = 1,
	};
		['3041'] = {
		['id'] = 3041,
		['monsterId'] = 6003,
		['stage'] = 1,
		['keyValues'] = "104:30;105:300",
		['weight'] = 1,
	};
		['3051'] = {
		['id'] = 3051,
		['monsterId'] = 7001,
		['stage'] = 1,
		['keyValues'] = "104:30;105:300",
		['weight'] = 1,
	};
		['3052'] = {
		['id'] = 3052,
		['monsterId'] = 7001,
		['stage'] = 2,
		['keyValues'] = "104:60;105:600",
		['weight'] = 1,
	};
		['3061'] = {
		['id'] = 3061,
		['monsterId'] = 7002,
		['stage'] = 1,
		['keyValues'] = "104:30;105:300",
		['weight'] = 1,
	};
		['3062'] = {
		['id'] = 3062,
		['monsterId'] = 7002,
		['stage'] = 2,
		['keyValues'] = "104:60;105:600",
		['weight'] = 1,
	};
		['3063'] = {
		['id'] = 3063,
		['monsterId'] = 7002,
		['stage'] = 3,
		['keyValues'] = "104:90;105:900",
		['weight'] = 1,
	};
		['3071'] = {
		['id'] = 3071,
		['monsterId'] = 3001,
		['stage'] = 1,
		['keyValues'] = "104:30;105:300",
		['weight'] = 1,
	};
		['3072'] = {
		['id'] = 3072,
		['monsterId'] = 3001,
		['stage'] = 2,
		['keyValues'] = "104:60;105:600",
		['weight'] = 1,
	};
		['3073'] = {
		['id'] = 3073,
		['monsterId'] = 3001,
		['stage'] = 3,
		['keyValues'] = "104:90;105:900",
		['weight'] = 1,
	};
		['3074'] = {
		['id'] = 3074,
		['monsterId'] = 3001,
		['stage'] = 4,
		['keyValues'] = "104:120;105:1200",
		['weight'] = 1,
	};
		['3081'] = {
		['id'] = 3081,
		['monsterId'] = 3002,
		['stage'] = 1,
		['keyValues'] = "104:30;105:300",
		['weight'] = 1,
	};
		['3091'] = {
		['id'] = 3091,
		['monsterId'] = 4001,
		['stage'] = 1,
		['keyValues'] = "104:30;105:300",
		['weight'] = 1,
	};
		['3092'] = {
		['id'] = 3092,
		['monsterId'] = 4001,
		['stage'] = 2,
		['keyValues'] = "104:60;105:600",
		['weight'] = 1,
	};
		['3101'] = {
		['id'] = 3101,
		['monsterId'] = 4002,
		['stage'] = 1,
		['keyValues'] = "104:30;105:300",
		['weight'] = 1,
	};
		['3102'] = {
		['id'] = 3102,
		['monsterId'] = 4002,
		['stage'] = 2,
		['keyValues'] = "104:60;105:600",
		['weight'] = 1,
	};
		['3103'] = {
		['id'] = 3103,
		['monsterId'] = 4002,
		['stage'] = 3,
		['keyValues'] = "104:90;105:900",
		['weight'] = 1,
	};
		['3111'] = {
		['id'] = 3111,
		['monsterId'] = 4003,
		['stage'] = 1,
		['keyValues'] = "104:30;105:300",
		['weight'] = 1,
	};
		['3112'] = {
		['id'] = 3112,
		['monsterId'] = 4003,
		['stage'] = 2,
		['keyValues'] = "104:60;105:600",
		['weight'] = 1,
	};
		['3113'] = {
		['id'] = 3113,
		['monsterId'] = 4003,
		['stage'] = 3,
		['keyValues'] = "104:90;105:900",
		['weight'] = 1,
	};
		['3114'] = {
		['id'] = 3114,
		['monsterId'] = 4003,
		['stage'] = 4,
		['keyValues'] = "104:120;105:1200",
		['weight'] = 1,
	};
		['3121'] = {
		['id'] = 3121,
		['monsterId'] = 4004,
		['stage'] = 1,
		['keyValues'] = "104:30;105:300",
		['weight'] = 1,
	};
		['3131'] = {
		['id'] = 3131,
		['monsterId'] = 5001,
		['stage'] = 1,
		['keyValues'] = "104:30;105:300",
		['weight'] = 1,
	};
		['3132'] = {
		['id'] = 3132,
		['monsterId'] = 5001,
		['stage'] = 2,
		['keyValues'] = "104:60;105:600",
		['weight'] = 1,
	};
		['3141'] = {
		['id'] = 3141,
		['monsterId'] = 5002,
		['stage'] = 1,
		['keyValues'] = "104:30;105:300",
		['weight'] = 1,
	};
		['3142'] = {
		['id'] = 3142,
		['monsterId'] = 5002,
		['stage'] = 2,
		['keyValues'] = "104:60;105:600",
		['weight'] = 1,
	};
		['3143'] = {
		['id'] = 3143,
		['monsterId'] = 5002,
		['stage'] = 3,
		['keyValues'] = "104:90;105:900",
		['weight'] = 1,
	};
		['3151'] = {
		['id'] = 3151,
		['monsterId'] = 5003,
		['stage'] = 1,
		['keyValues'] = "104:30;105:300",
		['weight'] = 1,
	};
		['3152'] = {
		['id'] = 3152,
		['monsterId'] = 5003,
		['stage'] = 2,
		['keyValues'] = "104:60;105:600",
		['weight'] = 1,
	};
		['3153'] = {
		['id'] = 3153,
		['monsterId'] = 5003,
		['stage'] = 3,
		['keyValues'] = "104:90;105:900",
		['weight'] = 1,
	};
		['3154'] = {
		['id'] = 3154,
		['monsterId'] = 5003,
		['stage'] = 4,
		['keyValues'] = "104:120;105:1200",
		['weight'] = 1,
	};
		['4011'] = {
		['id'] = 4011,
		['monsterId'] = 6003,
		['stage'] = 1,
		['keyValues'] = "104:40;105:400",
		['weight'] = 1,
	};
		['4012'] = {
		['id'] = 4012,
		['monsterId'] = 6003,
		['stage'] = 2,
		['keyValues'] = "104:80;105:800",
		['weight'] = 1,
	};
		['4021'] = {
		['id'] = 4021,
		['monsterId'] = 7001,
		['stage'] = 1,
		['keyValues'] = "104:40;105:400",
		['weight'] = 1,
	};
		['4022'] = {
		['id'] = 4022,
		['monsterId'] = 7001,
		['stage'] = 2,
		['keyValues'] = "104:80;105:800",
		['weight'] = 1,
	};
		['4023'] = {
		['id'] = 4023,
		['monsterId'] = 7001,
		['stage'] = 3,
		['keyValues'] = "104:120;105:1200",
		['weight'] = 1,
	};
		['4031'] = {
		['id'] = 4031,
		['monsterId'] = 7002,
		['stage'] = 1,
		['keyValues'] = "104:40;105:400",
		['weight'] = 1,
	};
		['4032'] = {
		['id'] = 4032,
		['monsterId'] = 7002,
		['stage'] = 2,
		['keyValues'] = "104:80;105:800",
		['weight'] = 1,
	};
		['4033'] = {
		['id'] = 4033,
		['monsterId'] = 7002,
		['stage'] = 3,
		['keyValues'] = "104:120;105:1200",
		['weight'] = 1,
	};
		['4034'] = {
		['id'] = 4034,
		['monsterId'] = 7002,
		['stage'] = 4,
		['keyValues'] = "104:160;105:1600",
		['weight'] = 1,
	};
		['4041'] = {
		['id'] = 4041,
		['monsterId'] = 3001,
		['stage'] = 1,
		['keyValues'] = "104:40;105:400",
		['weight'] = 1,
	};
		['4051'] = {
		['id'] = 4051,
		['monsterId'] = 3002,
		['stage'] = 1,
		['keyValues'] = "104:40;105:400",
		['weight'] = 1,
	};
		['4052'] = {
		['id'] = 4052,
		['monsterId'] = 3002,
		['stage'] = 2,
		['keyValues'] = "104:80;105:800",
		['weight'] = 1,
	};
		['4061'] = {
		['id'] = 4061,
		['monsterId'] = 4001,
		['stage'] = 1,
		['keyValues'] = "104:40;105:400",
		['weight'] = 1,
	};
		['4062'] = {
		['id'] = 4062,
		['monsterId'] = 4001,
		['stage'] = 2,
		['keyValues'] = "104:80;105:800",
		['weight'] = 1,
	};
		['4063'] = {
		['id'] = 4063,
		['monsterId'] = 4001,
		['stage'] = 3,
		['keyValues'] = "104:120;105:1200",
		['weight'] = 1,
	};
		['4071'] = {
		['id'] = 4071,
		['monsterId'] = 4002,
		['stage'] = 1,
		['keyValues'] = "104:40;105:400",
		['weight'] = 1,
	};
		['4072'] = {
		['id'] = 4072,
		['monsterId'] = 4002,
		['stage'] = 2,
		['keyValues'] = "104:80;105:800",
		['weight'] = 1,
	};
		['4073'] = {
		['id'] = 4073,
		['monsterId'] = 4002,
		['stage'] = 3,
		['keyValues'] = "104:120;105:1200",
		['weight'] = 1,
	};
		['4074'] = {
		['id'] = 4074,
		['monsterId'] = 4002,
		['stage'] = 4,
		['keyValues'] = "104:160;105:1600",
		['weight'] = 1,
	};
		['4081'] = {
		['id'] = 4081,
		['monsterId'] = 4003,
		['stage'] = 1,
		['keyValues'] = "104:40;105:400",
		['weight'] = 1,
	};
		['4091'] = {
		['id'] = 4091,
		['monsterId'] = 4004,
		['stage'] = 1,
		['keyValues'] = "104:40;105:400",
		['weight'] = 1,
	};
		['4092'] = {
		['id'] = 4092,
		['monsterId'] = 4004,
		['stage'] = 2,
		['keyValues'] = "104:80;105:800",
		['weight'] = 1,
	};
		['4101'] = {
		['id'] = 4101,
		['monsterId'] = 5001,
		['stage'] = 1,
		['keyValues'] = "104:40;105:400",
		['weight'] = 1,
	};
		['4102'] = {
		['id'] = 4102,
		['monsterId'] = 5001,
		['stage'] = 2,
		['keyValues'] = "104:80;105:800",
		['weight'] = 1,
	};
		['4103'] = {
		['id'] = 4103,
		['monsterId'] = 5001,
		['stage'] = 3,
		['keyValues'] = "104:120;105:1200",
		['weight'] = 1,
	};
		['4111'] = {
		['id'] = 4111,
		['monsterId'] = 5002,
		['stage'] = 1,
		['keyValues'] = "104:40;105:400",
		['weight'] = 1,
	};
		['4112'] = {
		['id'] = 4112,
		['monsterId'] = 5002,
		['stage'] = 2,
		['keyValues'] = "104:80;105:800",
		['weight'] = 1,
	};
		['4113'] = {
		['id'] = 4113,
		['monsterId'] = 5002,
		['stage'] = 3,
		['keyValues'] = "104:120;105:1200",
		['weight'] = 1,
	};
		['4114'] = {
		['id'] = 4114,
		['monsterId'] = 5002,
		['stage'] = 4,
		['keyValues'] = "104:160;105:1600",
		['weight'] = 1,
	};
		['4121'] = {
		['id'] = 4121,
		['monsterId'] = 5003,
		['stage'] = 1,
		['keyValues'] = "104:40;105:400",
		['weight'] = 1,
	};
		['4131'] = {
		['id'] = 4131,
		['monsterId'] = 5004,
		['stage'] = 1,
		['keyValues'] = "104:40;105:400",
		['weight'] = 1,
	};
		['4132'] = {
		['id'] = 4132,
		['monsterId'] = 5004,
		['stage'] = 2,
		['keyValues'] = "104:80;105:800",
		['weight'] = 1,
	};
		['4141'] = {
		['id'] = 4141,
		['monsterId'] = 5005,
		['stage'] = 1,
		['keyValues'] = "104:40;105:400",
		['weight'] = 1,
	};
		['4142'] = {
		['id'] = 4142,
		['monsterId'] = 5005,
		['stage'] = 2,
		['keyValues'] = "104:80;105:800",
		['weight'] = 1,
	};
		['4143'] = {
		['id'] = 4143,
		['monsterId'] = 5005,
		['stage'] = 3,
		['keyValues'] = "104:120;105:1200",
		['weight'] = 1,
	};
		['4151'] = {
		['id'] = 4151,
		['monsterId'] = 6001,
		['stage'] = 1,
		['keyValues'] = "104:40;105:400",
		['weight'] = 1,
	};
		['4152'] = {
		['id'] = 4152,
		['monsterId'] = 6001,
		['stage'] = 2,
		['keyValues'] = "104:80;105:800",
		['weight'] = 1,
	};
		['4153'] = {
		['id'] = 4153,
		['monsterId'] = 6001,
		['stage'] = 3,
		['keyValues'] = "104:120;105:1200",
		['weight'] = 1,
	};
		['4154'] = {
		['id'] = 4154,
		['monsterId'] = 6001,
		['stage'] = 4,
		['keyValues'] = "104:160;105:1600",
		['weight'] = 1,
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "TechnologyAttributeConfig") .. tostring(key)) end})
return t