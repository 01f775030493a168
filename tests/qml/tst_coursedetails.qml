import QtQuick
import QtTest
import Fairlink

// A course's details as the member sees them: the address and telephone, a
// tap on the number dialling it, and the way into posting a score there.
AppTestCase {
    name: "CourseDetails"

    readonly property string detailPath: "/golf-course/includes/fetch_course_detail.asp"

    function openDetails(settings, record, answer) {
        openApp(settings)
        harness.catchUrls("tel")
        harness.script(detailPath, answer)
        startApp()
        app().stack.push("CourseDetails", record)
        var view = waitForView("CourseDetailsView")
        tryVerify(function() { return !viewItem("BusySpin").visible }, 5000, "the answer was handled")
        waitForRendering(view) // the details laid out as they are drawn
        return view
    }

    function facilityAnswer() {
        return JSON.stringify({
            FacilityDetail: [{ FacilityName: "Cedar Ridge Golf Club", FacilityAddress: "12 Old Mill Road",
                               FacilityCity: "Aspen Falls", FacilityState: "CO", FacilityZip: "81611",
                               FacilityPhone: "(555) 010-4477 #2" }],
            Courses: [{ CourseID: 3101, CourseName: "Cedar Ridge - North" },
                      { CourseID: "3102", CourseName: "Cedar Ridge - South" }] })
    }

    function test_dialAndPost() {
        openDetails({ IsFirstPageLoaded: "1", IsAssociationApp: "1" },
                    { CourseID: "3102", FacilityID: "2104", StatusTypeID: "1" }, facilityAnswer())
        compare(windowItem("ScreenTitle").text, "Find a Golf Course")
        verify(viewItem("CourseDetailsGroup").visible)
        compare(viewItem("FacilityName").text, "Cedar Ridge - South")
        compare(viewItem("FacilityAddress").text, "12 Old Mill Road")
        compare(viewItem("FacilityCity").text, "Aspen Falls")
        compare(viewItem("l_phone").text, "Phone")
        var phone = viewItem("FacilityPhone")
        compare(phone.text, "(555) 010-4477 #2")
        compare(phone.Accessible.name, "Phone (555) 010-4477 #2")
        verify(phone.height >= 48, "the number is a full touch target")
        verify(!viewItem("g_nonassociation").visible)
        var sent = harness.requests(detailPath)
        compare(sent.length, 1)
        compare(sent[0].isMobile, "1")
        compare(sent[0].facilityID, "2104")

        tap(phone)
        compare(harness.caughtUrls(), ["tel:(555)%20010-4477%20%232"])

        var post = viewItem("TmpButton")
        compare(post.text, "Post a Score")
        compare(post.Accessible.name, "Post a Score")
        verify(post.height >= 48)
        tryVerify(function() { var at = post.mapToItem(null, 0, 0); return at.y > 0 && at.y + post.height <= window.height },
                  3000, "the button is laid out on screen")
        tap(post)
        waitForView("PostHolesView")
        compare(app().stack.current.record, { CourseID: "3102", CourseName: "Cedar Ridge - South" })
    }

    function test_courseOutsideTheAssociation() {
        openDetails({ IsFirstPageLoaded: "1", IsAssociationApp: "1", TxtCourseNotAssociation: "Member clubs only." },
                    { CourseID: "3101", FacilityID: "2104", StatusTypeID: "2" }, facilityAnswer())
        verify(viewItem("g_nonassociation").visible)
        compare(viewItem("l_nonassociation").text, "Member clubs only.")
        verify(!viewItem("TmpButton").visible)
        verify(!viewItem("Score_Buttons").visible)
    }

    function test_failedRequestLeavesTheScreenEmpty() {
        openDetails({ IsFirstPageLoaded: "1" }, { CourseID: "3101", FacilityID: "2104", StatusTypeID: "1" },
                    "not json")
        verify(!viewItem("CourseDetailsGroup").visible)
        compare(openAlerts().length, 1)
        compare(findChild(openAlerts()[0], "AlertMessage").text, "No data connection.")
    }
}
