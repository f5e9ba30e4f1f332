var
  d: TDateTime;
  year, month, day, hour, minute, second, millisecond: Word;
begin
  d := EncodeDate(2024, 2, 29) + EncodeTime(13, 5, 9, 250);
  DecodeDate(d, year, month, day);
  DecodeTime(d, hour, minute, second, millisecond);
  Check((year = 2024) and (month = 2) and (day = 29), 'DecodeDate');
  Check((hour = 13) and (minute = 5) and (second = 9) and (millisecond = 250), 'DecodeTime');
  CheckEqual(DayOfWeek(d), 5, 'a Thursday');
  CheckEqual(FormatDateTime('yyyy-mm-dd hh.nn.ss', d), '2024-02-29 13.05.09', 'FormatDateTime');
  CheckEqual(StrToDate(DateToStr(d)), Int(d), 'a date as text and back');

  d := 1;
  Check(not TryEncodeDate(2023, 2, 29, d) and not TryEncodeTime(24, 0, 0, 0, d), 'invalid parts');
  CheckEqual(d, 1, 'they leave the variable alone');
  Check(TryEncodeDate(1970, 1, 1, d), 'TryEncodeDate');
  CheckEqual(d, 25569, 'its value');
  Check(TryEncodeTime(12, 0, 0, 0, d), 'TryEncodeTime');
  CheckEqual(d, 0.5, 'its value');

  CheckEqual(DateTimeToUnix(25569.5), 43200, 'DateTimeToUnix');
  CheckEqual(DateTimeToUnix(25569.00390625), 338, '337.5 seconds go up to even');
  CheckEqual(DateTimeToUnix(25569.01171875), 1012, '1012.5 seconds go down to even');
  CheckEqual(UnixToDateTime(86400), 25570, 'UnixToDateTime');
  CheckEqual(DateTimeToUnix(UnixToDateTime(5000000000)), 5000000000, 'beyond 32 bits');

  d := Date;
  Check((d = Int(d)) and (Abs(Now - d) < 2) and (Time >= 0) and (Time < 1), 'the clock');
end.
